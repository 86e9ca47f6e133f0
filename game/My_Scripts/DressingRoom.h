#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Texture;
}

namespace game {

class ThemeManager;

// Owns the teams: the player's side and the opposing side, the team codes, the eleven display
// names of every team's batting order, and (in time) the clothes every figure wears.
class DressingRoom : public Component {
  public:
    ~DressingRoom() override;

    // The scene service; set in the registration phase.
    static DressingRoom* instance;
    // The player's (batting) team and the opposing (fielding) team, 0 to 7; loaded in wiring.
    int playerTeamIndex = 0;
    int opponentTeamIndex = 1;
    // Pro shirt-and-trousers texture per team, in team order; set by the scene.
    std::vector<const engine::Texture*> proTeamJerseyTexs;
    // Team codes shown on screen, in team order.
    std::vector<std::string> teamNames{"IND", "PAK", "BAN", "SL", "ENG", "NZ", "SA", "AUS"};
    // Batting-order display names: entry i is the batsman at batting-order index i.
    std::vector<std::string> playerNames_India;
    std::vector<std::string> playerNames_Pakistan;
    std::vector<std::string> playerNames_Bangladesh;
    std::vector<std::string> playerNames_SriLanka;
    std::vector<std::string> playerNames_England;
    std::vector<std::string> playerNames_NewZealand;
    std::vector<std::string> playerNames_SouthAfrica;
    std::vector<std::string> playerNames_Australia;
    std::vector<std::string> playerNames_India_Street;
    std::vector<std::string> playerNames_Pakistan_Street;
    std::vector<std::string> playerNames_Bangladesh_Street;
    std::vector<std::string> playerNames_SriLanka_Street;
    std::vector<std::string> playerNames_England_Street;
    std::vector<std::string> playerNames_NewZealand_Street;
    std::vector<std::string> playerNames_SouthAfrica_Street;
    std::vector<std::string> playerNames_Australia_Street;
    // The theme service; fetched in the wiring phase.
    ThemeManager* themeManager = nullptr;

    DressingRoom();

    void OnRegister() override;
    void OnWire() override;

    // The two batsman figures exchange their street clothes. The figures carry no appearance
    // component yet, so there is nothing to exchange.
    void SwapBatsmenDressStreet();
    // The bowler gets random street clothes; as above, nothing to dress yet.
    void ChangeBowlerDressStreet();
    // Street theme: the figure that walks off after a wicket would take the striker's clothes;
    // as above, nothing to dress yet.
    void CopyBatsman1DressToOutAnim();
    // Street theme: the incoming batsman gets new street clothes; as above, nothing to dress
    // yet.
    void ChangeBatsman1DressStreet();
    // Dresses the player's side in team i's kit and makes it the player's team (and the
    // dressing room's shown team); draws another opponent when the two teams coincide.
    void ApplyThisJerseyToPlayer(int i);
    // Dresses the opponents in team i's kit and updates every opponent logo and name label;
    // does nothing when i is the player's team.
    void ApplyThisJerseyToOppo(int i);
    // Re-applies both current teams' kits.
    void CurrentProTeamSelection();
    // IND against PAK, as on a first launch.
    void InitialProTeamSelection();
    // Random teams for both sides, and another opponent for the player.
    void ApplyRandomJersey();
    void ApplyRandomJerseyOtherThanPlayer();
    // Keeps the player's team in the store, so it survives a restart.
    void SaveJerseyPlayerIndex();
    // Everyday clothes on every figure (the street theme).
    void ApplyStreetClothes();
    // Changes strike at the end of an over, unless an odd run off the last ball already did.
    void SwapPlayerAtOverEnd();
    // The name list of the player's team for the current theme; "AUS" for indexes past 6.
    const std::vector<std::string>& GetCurrentCountryTeamPlayerNames();
    // Display names of the striker and the non-striker; empty when the index has no name.
    std::string GetFirstBatsmanName();
    std::string GetSecondBatsmanName();
};

}  // namespace game
