#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Material;
class Text;
class Texture;
}  // namespace engine

namespace game {

class CricketPlayerProps;
class ThemeManager;

// Owns the teams: the player's side and the opposing side, the team codes, the eleven display
// names of every team's batting order, and the clothes every figure wears: team kits in the pro
// theme, everyday clothes in the street theme that follow the batsmen as they change ends, get
// out and come in.
class DressingRoom : public Component {
  public:
    ~DressingRoom() override;

    // The scene service; set in the registration phase.
    static DressingRoom* instance;
    // The player's (batting) team and the opposing (fielding) team, 0 to 7; loaded in wiring.
    int playerTeamIndex = 0;
    int opponentTeamIndex = 1;
    // The figures that wear the opposing team's clothes and those that wear the player's.
    std::vector<CricketPlayerProps*> opponentsPlayerProps;
    std::vector<CricketPlayerProps*> playerPlayerProps;
    // The striker's and the non-striker's figures, the one that walks off after a wicket, and
    // the bowler's.
    CricketPlayerProps* batsman1Props = nullptr;
    CricketPlayerProps* batsman2Props = nullptr;
    CricketPlayerProps* batsmanOutProps = nullptr;
    CricketPlayerProps* bowlerProps = nullptr;
    // Shared shirt and kit materials; only ApplyRandomJersey writes them.
    engine::Material* playerDressMat = nullptr;
    engine::Material* playerKitMat = nullptr;
    // Pro shirt-and-trousers texture and pro kit texture per team, in team order; set by the
    // scene.
    std::vector<const engine::Texture*> proTeamJerseyTexs;
    std::vector<const engine::Texture*> proTeamKitsTexs;
    // Everyday clothes, for shirts and trousers alike; at least one.
    std::vector<const engine::Texture*> streetTeamJerseyTexs;
    // Team codes shown on screen, in team order.
    std::vector<std::string> teamNames{"IND", "PAK", "BAN", "SL", "ENG", "NZ", "SA", "AUS"};
    // The dressing room's labels with the player's team code and (twice) the opponent's.
    engine::Text* dressingRoomPlayerTeamText = nullptr;
    engine::Text* dressingRoomOppoTeamText = nullptr;
    engine::Text* dressingRoomOppoTeamText1 = nullptr;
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
    // The last random opponent drawn.
    int randomInt = 0;

    DressingRoom();

    void OnRegister() override;
    void OnWire() override;

    // The two batsman figures exchange their shirts and trousers. The callers check the theme.
    void SwapBatsmenDressStreet();
    // The bowler gets random street clothes (a new bowler for the over). The caller checks the
    // theme.
    void ChangeBowlerDressStreet();
    // Street theme: the figure that walks off after a wicket takes the striker's clothes.
    void CopyBatsman1DressToOutAnim();
    // Street theme: the incoming batsman gets new street clothes (shirt drawn first). After a
    // wicket on an over's last ball the partner, whose clothes the over's end carried to the
    // striker's figure, gets them back at the far end first.
    void ChangeBatsman1DressStreet();
    // Makes team i the player's team, dresses the player's side in its kit and shows it on the
    // dressing room's label and logos; draws another opponent when the two teams coincide.
    void ApplyThisJerseyToPlayer(int i);
    // Makes team i the opposing team, dresses the opposing side and updates every opponent logo
    // and label; does nothing at all when i is the player's team.
    void ApplyThisJerseyToOppo(int i);
    // Re-applies both current teams' kits.
    void CurrentProTeamSelection();
    // IND against PAK, as on a first launch.
    void InitialProTeamSelection();
    // A random team for the player (on the shared materials), and another opponent when the
    // draw hits the opposing team.
    void ApplyRandomJersey();
    // Draws an opposing team other than the player's, applies it and sets the opponent arrows.
    void ApplyRandomJerseyOtherThanPlayer();
    // The player's side in a shirt texture (trousers too) and a kit texture, kit shown.
    void ApplyThisShirtAndPantToPlayerProTeam(const engine::Texture* shirt,
                                              const engine::Texture* kit);
    // The opposing side in a shirt texture (trousers too); its kit is left as it is.
    void ApplyThisShirtAndPantToOpponentProTeam(const engine::Texture* shirt,
                                                const engine::Texture* kit);
    // Keeps the player's team in the store, so it survives a restart.
    void SaveJerseyPlayerIndex();
    // Everyday clothes on both sides (the street theme); the batting side's kit is hidden.
    void ApplyStreetClothes();
    void ApplyRandomShirtAndPantToPlayerStreetTeam();
    void ApplyRandomShirtAndPantToOpponentStreetTeam();
    // Changes strike at the end of an over: the batsmen always change ends.
    void SwapPlayerAtOverEnd();
    // The name list of the player's team for the current theme; "AUS" for indexes past 6.
    const std::vector<std::string>& GetCurrentCountryTeamPlayerNames();
    // Display names of the striker and the non-striker; empty when the index has no name.
    std::string GetFirstBatsmanName();
    std::string GetSecondBatsmanName();

  private:
    // A uniform draw from the street pool; none when the pool is empty.
    const engine::Texture* RandomStreetTex();
};

}  // namespace game
