/*
 * Keeps which team each side plays as, dresses the figures to match and looks up the batsmen's
 * names. Team indexes come from the preference store at wiring and select the shirt, kit, logo and
 * label from parallel lists. The player's team is applied before the opponent's, because a clash
 * makes the player's step draw another opponent and the opponent's step refuses the player's team.
 * In street mode the textures are random per figure, and clothes move between batsmen through the
 * textures recorded on each figure.
 */
#include "game/My_Scripts/DressingRoom.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "game/My_Scripts/UIManagerWidgets.h"

namespace game {

// Null until OnRegister runs, and null again once the registered object is destroyed.
DressingRoom* DressingRoom::instance = nullptr;

namespace {

using ui_widgets::SetActive;

// An index outside the list gives an empty name instead of reading past the end; with eleven
// names, 10 is the last one found and 11 gives "".
std::string NameAt(const std::vector<std::string>& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return "";
    return names[static_cast<size_t>(index)];
}

// Gives null for an index outside the list. The dressing methods pass that null on as the texture,
// so the lists may differ in length without a bad read.
template <class T>
const T* At(const std::vector<const T*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

// A null logo is assigned as well, so a team without a logo replaces the previous team's picture
// with none.
void Show(engine::Image* image, const engine::Texture* logo) {
    if (image) image->sprite = logo;
}

// Unlike the image form, an index outside the list leaves the old text standing.
void Show(engine::Text* label, const std::vector<std::string>& names, int index) {
    if (label && index >= 0 && index < static_cast<int>(names.size()))
        label->text = names[static_cast<size_t>(index)];
}

const engine::Texture* Logo(int index) {
    return UIManager::instance ? At(UIManager::instance->teamLogos, index) : nullptr;
}

}  // namespace

// Each team has eleven formal and eleven street names, so one batting index fits both lists and a
// change of mode never puts it out of range.
DressingRoom::DressingRoom()
    : playerNames_India{"A. Mehra",  "R. Deshpande", "V. Rao",   "S. Kulkarni",
                        "K. Bhatt",  "P. Naidu",     "M. Joshi", "H. Rawat",
                        "D. Chawla", "N. Menon",     "T. Sethi"},
      playerNames_Pakistan{"I. Qureshi", "F. Malik",  "S. Rana",  "U. Siddiqui",
                           "A. Butt",    "Z. Haider", "K. Mirza", "B. Sheikh",
                           "W. Anwar",   "H. Raza",   "N. Aslam"},
      playerNames_Bangladesh{"T. Hossain",   "M. Rahman", "S. Islam", "A. Karim",
                             "R. Chowdhury", "N. Sarkar", "J. Uddin", "F. Alam",
                             "K. Mia",       "L. Das",    "H. Ahmed"},
      playerNames_SriLanka{"D. Perera",    "K. Silva",     "R. Fernando", "M. Bandara",
                           "S. Dias",      "A. Herath",    "C. Mendis",   "P. Kumara",
                           "T. Ekanayake", "N. Pathirana", "J. Lakmal"},
      playerNames_England{"J. Whitaker", "T. Barnes",  "O. Fletcher", "H. Cole",
                          "B. Ashworth", "S. Hartley", "W. Pryce",    "C. Lowe",
                          "M. Thornton", "G. Ellis",   "R. Finch"},
      playerNames_NewZealand{"L. Tane",   "C. Walsh",  "B. McKay",   "J. Rangi",
                             "D. Morrow", "K. Ngata",  "S. Bremner", "A. Hewitt",
                             "P. Clarke", "M. Ropata", "T. Bishop"},
      playerNames_SouthAfrica{"P. van Wyk", "J. Botha",  "T. Ndlovu", "R. Pillay",
                              "K. Mokoena", "D. Nel",    "W. Meyer",  "S. Dlamini",
                              "A. Jacobs",  "H. Visser", "M. Khumalo"},
      playerNames_Australia{"J. Mitchell", "L. Crawford", "B. Hayes",   "N. Doyle",
                            "S. Kerr",     "T. Wallace",  "C. Brennan", "M. Gallagher",
                            "D. Ross",     "H. Cooper",   "R. Quinn"},
      playerNames_India_Street{"Raju", "Bunty", "Chintu", "Pappu", "Golu", "Sonu",
                               "Monu", "Tinku", "Bablu",  "Guddu", "Pintu"},
      playerNames_Pakistan_Street{"Babu",  "Jani",  "Shani", "Mithu",    "Kaka", "Billa",
                                  "Guddu", "Pappu", "Nanha", "Chaudhry", "Sheru"},
      playerNames_Bangladesh_Street{"Rafi",  "Tuhin", "Shuvo", "Rony", "Mithun", "Babu",
                                    "Sumon", "Rubel", "Jony",  "Apu",  "Litu"},
      playerNames_SriLanka_Street{"Nimal",   "Sunil",  "Chamara", "Kasun", "Ruwan", "Lahiru",
                                  "Sampath", "Dinesh", "Pradeep", "Nuwan", "Isuru"},
      playerNames_England_Street{"Alfie",   "Charlie", "Harry", "Jack",  "Ollie", "George",
                                 "Freddie", "Archie",  "Tom",   "Danny", "Lewis"},
      playerNames_NewZealand_Street{"Nico", "Manaia", "Tama",   "Riley", "Jonty", "Hemi",
                                    "Finn", "Cody",   "Wiremu", "Blake", "Kauri"},
      playerNames_SouthAfrica_Street{"Sipho",   "Thabo",  "Pieter", "Jaco",   "Lungile", "Ruan",
                                     "Bongani", "Kagiso", "Dewald", "Themba", "Neo"},
      playerNames_Australia_Street{"Macca", "Robbo", "Davo",  "Johnno", "Smithy", "Gazza",
                                   "Shano", "Wazza", "Stevo", "Bazza",  "Tommo"} {}

DressingRoom::~DressingRoom() {
    // Cleared only if it still points here, so destroying an older object does not unhook one that
    // registered after it.
    if (instance == this) instance = nullptr;
}

void DressingRoom::OnRegister() {
    instance = this;
}

void DressingRoom::OnWire() {
    themeManager = ThemeManager::instance;
    // The defaults differ, so with nothing stored the sides are 0 and 1 and no redraw is needed.
    playerTeamIndex = prefs().GetInt("ChosenPlayerTeamIndex", 0);
    opponentTeamIndex = prefs().GetInt("ChosenOppoTeamIndex", 1);
    // A stored team 1 meets the default opponent here, and another opponent is drawn.
    ApplyThisJerseyToPlayer(playerTeamIndex);
    // Takes the member, not the stored number, since the call above may have changed it: with 1
    // stored for the player and no opponent stored, a drawn 4 is what gets applied here.
    ApplyThisJerseyToOppo(opponentTeamIndex);
    if (UIManager* ui = UIManager::instance) {
        ui->currentJerseyIndex = playerTeamIndex;
        ui->UpdateCountryFlagUI();
    }
}

// Draws afresh on each call, so a shirt and trousers taken one after the other may differ or
// match. An empty list gives null, which callers then apply as the texture.
const engine::Texture* DressingRoom::RandomStreetTex() {
    if (streetTeamJerseyTexs.empty()) return nullptr;
    const int count = static_cast<int>(streetTeamJerseyTexs.size());
    // The draw serves directly as an index, which relies on Range leaving out its upper bound:
    // three textures give 0, 1 or 2.
    return streetTeamJerseyTexs[static_cast<size_t>(random().Range(0, count))];
}

void DressingRoom::ApplyThisJerseyToPlayer(int i) {
    UIManager* ui = UIManager::instance;
    // Set before anything else, because the clash test below and the opponent's refusal both
    // compare against it.
    playerTeamIndex = i;
    if (ui) ui->currentJerseyIndex = i;
    ApplyThisShirtAndPantToPlayerProTeam(At(proTeamJerseyTexs, i), At(proTeamKitsTexs, i));
    Show(dressingRoomPlayerTeamText, teamNames, i);
    if (ui) {
        Show(ui->challengesUIPlayerTeamLogo, Logo(i));
        Show(ui->fullMatchUIPlayerTeamLogo, Logo(i));
    }
    // Done last, when the new team is settled. Choosing team 2 while the opponent is 2 keeps the
    // player's choice and moves the opponent.
    if (playerTeamIndex == opponentTeamIndex) ApplyRandomJerseyOtherThanPlayer();
}

void DressingRoom::ApplyThisJerseyToOppo(int i) {
    // A request for the player's own team is dropped whole: index, clothes, logos and labels stay
    // as they were.
    if (i == playerTeamIndex) return;
    UIManager* ui = UIManager::instance;
    opponentTeamIndex = i;
    if (ui) ui->currentOppoJersey = i;
    ApplyThisShirtAndPantToOpponentProTeam(At(proTeamJerseyTexs, i), At(proTeamKitsTexs, i));
    if (ui) Show(ui->opponentLogo, Logo(i));
    Show(dressingRoomOppoTeamText, teamNames, i);
    Show(dressingRoomOppoTeamText1, teamNames, i);
    if (ui) {
        Show(ui->challengesUIOppoTeamLogo, Logo(i));
        Show(ui->fullMatchUIOppoTeamLogo, Logo(i));
    }
}

// Dresses both sides again in their current teams, for instance over street clothes; this also
// brings back the player side's pads, which street dressing hides.
void DressingRoom::CurrentProTeamSelection() {
    ApplyThisJerseyToPlayer(playerTeamIndex);
    ApplyThisJerseyToOppo(opponentTeamIndex);
}

void DressingRoom::InitialProTeamSelection() {
    // Both indexes are set before either side is dressed. Had the opponent still been 0, dressing
    // the player as 0 would see a clash and draw a random opponent first.
    playerTeamIndex = 0;
    opponentTeamIndex = 1;
    ApplyThisJerseyToPlayer(0);
    ApplyThisJerseyToOppo(1);
    if (UIManager::instance) SetActive(UIManager::instance->prevOppoLogoButton, false);
}

// Paints the two player materials directly rather than going through the figures' props, so the
// shirt and trousers recorded on the figures do not change.
void DressingRoom::ApplyRandomJersey() {
    const int teams = static_cast<int>(proTeamJerseyTexs.size());
    if (teams < 1) return;
    playerTeamIndex = random().Range(0, teams);
    if (playerDressMat) playerDressMat->mainTexture = At(proTeamJerseyTexs, playerTeamIndex);
    if (playerKitMat) playerKitMat->mainTexture = At(proTeamKitsTexs, playerTeamIndex);
    // The player's side must never bat against its own team.
    if (playerTeamIndex == opponentTeamIndex) ApplyRandomJerseyOtherThanPlayer();
}

// Redraws until the team differs from the player's, then dresses the opponent and sets the two
// arrows that step through opponents.
void DressingRoom::ApplyRandomJerseyOtherThanPlayer() {
    const int teams = static_cast<int>(proTeamJerseyTexs.size());
    // With fewer than two teams there is no other team to draw.
    if (teams < 2) return;
    int r = 0;
    // Ends because at least two teams exist: with two teams and the player on 0, it repeats until
    // 1 comes up.
    do {
        r = random().Range(0, teams);
        randomInt = r;
    } while (r == playerTeamIndex);
    UIManager* ui = UIManager::instance;
    opponentTeamIndex = r;
    if (ui) {
        // The arrows start as for the first team, with previous hidden and next shown; the lines
        // after dressing correct them for the team drawn.
        ui->currentOppoJersey = r;
        SetActive(ui->prevOppoLogoButton, false);
        SetActive(ui->nextOppoLogoButton, true);
    }
    // Cannot be refused, since the loop has ruled out the player's index.
    ApplyThisJerseyToOppo(r);
    if (!ui) return;
    // With eight teams, 7 hides next and shows previous, 0 leaves only next, and 3 shows both.
    if (r >= teams - 1) SetActive(ui->nextOppoLogoButton, false);
    if (r >= 1)
        SetActive(ui->prevOppoLogoButton, true);
    else
        SetActive(ui->nextOppoLogoButton, true);
}

// One team texture covers both shirt and trousers, so it is recorded for each and a later copy
// from the figure works the same way as in street mode.
void DressingRoom::ApplyThisShirtAndPantToPlayerProTeam(const engine::Texture* shirt,
                                                        const engine::Texture* kit) {
    for (CricketPlayerProps* props : playerPlayerProps) {
        if (!props) continue;
        props->ApplyThisShirtTex(shirt);
        props->ApplyThisPantTex(shirt);
        props->ApplyThisKitTex(kit);
        // Street dressing hides the kit, so it has to be shown again here.
        props->ShowKitMeshes(true);
    }
}

// The kit texture is accepted but not applied to this side, and the visibility of its kit meshes
// is left alone.
void DressingRoom::ApplyThisShirtAndPantToOpponentProTeam(const engine::Texture* shirt,
                                                          const engine::Texture*) {
    for (CricketPlayerProps* props : opponentsPlayerProps) {
        if (!props) continue;
        props->ApplyThisShirtTex(shirt);
        props->ApplyThisPantTex(shirt);
    }
}

// Applying a team does not store it; this does, under the key that OnWire reads back.
void DressingRoom::SaveJerseyPlayerIndex() {
    prefs().SetInt("ChosenPlayerTeamIndex", playerTeamIndex);
}

// Team indexes are untouched, so the sides keep their teams and the name lookup simply turns to
// the same team's street list once street mode is selected.
void DressingRoom::ApplyStreetClothes() {
    ApplyRandomShirtAndPantToPlayerStreetTeam();
    ApplyRandomShirtAndPantToOpponentStreetTeam();
    Log::Info("Applying Street Clothes");
}

void DressingRoom::ApplyRandomShirtAndPantToPlayerStreetTeam() {
    for (CricketPlayerProps* props : playerPlayerProps) {
        if (!props) continue;
        // Drawn separately for each figure and garment, so teammates do not share one look as they
        // do in a team kit.
        props->ApplyThisShirtTex(RandomStreetTex());
        props->ApplyThisPantTex(RandomStreetTex());
        // Street players bat without pads, gloves or helmet until a team kit is put on again.
        props->ShowKitMeshes(false);
    }
}

void DressingRoom::ApplyRandomShirtAndPantToOpponentStreetTeam() {
    for (CricketPlayerProps* props : opponentsPlayerProps) {
        if (!props) continue;
        props->ApplyThisShirtTex(RandomStreetTex());
        props->ApplyThisPantTex(RandomStreetTex());
    }
}

// Exchanges the clothes of the two batsman figures while the figures stay at their ends. Does
// nothing unless both are present.
void DressingRoom::SwapBatsmenDressStreet() {
    if (!batsman1Props || !batsman2Props) return;
    // Saved before figure 1 is overwritten; otherwise both figures would end up in figure 2's
    // clothes.
    const engine::Texture* shirt = batsman1Props->appliedShirtTex;
    const engine::Texture* pant = batsman1Props->appliedPantTex;
    batsman1Props->ApplyThisShirtTex(batsman2Props->appliedShirtTex);
    batsman1Props->ApplyThisPantTex(batsman2Props->appliedPantTex);
    batsman2Props->ApplyThisShirtTex(shirt);
    batsman2Props->ApplyThisPantTex(pant);
}

// Gives the bowler figure a new random look, which may repeat the old one. The mode is not checked
// here, so the caller must be in street mode.
void DressingRoom::ChangeBowlerDressStreet() {
    if (!bowlerProps) return;
    bowlerProps->ApplyThisShirtTex(RandomStreetTex());
    bowlerProps->ApplyThisPantTex(RandomStreetTex());
}

// Must run before the striker's figure is redressed, so the walk-off figure leaves in the out
// batsman's clothes. ChangeBatsman1DressStreet also compares against what is recorded here. In
// team kits nothing needs copying.
void DressingRoom::CopyBatsman1DressToOutAnim() {
    if (!themeManager || !themeManager->isStreetModeSelected) return;
    if (!batsman1Props || !batsmanOutProps) return;
    batsmanOutProps->ApplyThisShirtTex(batsman1Props->appliedShirtTex);
    batsmanOutProps->ApplyThisPantTex(batsman1Props->appliedPantTex);
}

void DressingRoom::ChangeBatsman1DressStreet() {
    if (!themeManager || !themeManager->isStreetModeSelected) return;
    if (!batsman1Props) return;
    // A wicket on an over's last ball: the over's end carried the out batsman's clothes to the
    // far end while his partner's came to the striker's figure. The partner stays in, so his
    // clothes go back to the far end before the new batsman is dressed. (When the far end already
    // wears the walk-off figure's clothes without a swap, the two batsmen were dressed alike and
    // the copy changes nothing.)
    if (batsman2Props && batsmanOutProps &&
        batsman2Props->appliedShirtTex == batsmanOutProps->appliedShirtTex &&
        batsman2Props->appliedPantTex == batsmanOutProps->appliedPantTex) {
        // Example: red is out and blue is his partner. The walk-off figure took red, the over's
        // end made the striker blue and the far end red, so the far end matches the walk-off
        // figure and gets blue back; the striker is then free for new clothes.
        batsman2Props->ApplyThisShirtTex(batsman1Props->appliedShirtTex);
        batsman2Props->ApplyThisPantTex(batsman1Props->appliedPantTex);
    }
    const engine::Texture* shirt = RandomStreetTex();
    batsman1Props->ApplyThisShirtTex(shirt);
    batsman1Props->ApplyThisPantTex(RandomStreetTex());
}

// Swaps the two batting indexes, so the names and the figures change ends together.
void DressingRoom::SwapPlayerAtOverEnd() {
    // The ends change after every over, whatever the last ball brought: after a single off it
    // the batsman who ran it is at the far end, which now faces.
    if (BatsmanManager* batsman = BatsmanManager::instance)
        std::swap(batsman->firstBatmanIndex, batsman->secondBatsmanIndex);
    // In team kits both batsmen look alike, so only street clothes have to follow the swap.
    if (themeManager && themeManager->isStreetModeSelected) SwapBatsmenDressStreet();
}

// Returns a reference to this object's own list, without a copy, so it must not be kept beyond the
// dressing room's life. The case order has to match the order of the team textures, names and
// logos.
const std::vector<std::string>& DressingRoom::GetCurrentCountryTeamPlayerNames() {
    Log::Info("PlayerINdex = " + std::to_string(playerTeamIndex));
    // Without a theme manager the formal names are used.
    const bool street = themeManager && themeManager->isStreetModeSelected;
    switch (playerTeamIndex) {
        case 0:
            return street ? playerNames_India_Street : playerNames_India;
        case 1:
            return street ? playerNames_Pakistan_Street : playerNames_Pakistan;
        case 2:
            return street ? playerNames_Bangladesh_Street : playerNames_Bangladesh;
        case 3:
            return street ? playerNames_SriLanka_Street : playerNames_SriLanka;
        case 4:
            return street ? playerNames_England_Street : playerNames_England;
        case 5:
            return street ? playerNames_NewZealand_Street : playerNames_NewZealand;
        case 6:
            return street ? playerNames_SouthAfrica_Street : playerNames_SouthAfrica;
        // Takes team 7 and also an index outside the known teams, so a list always comes back.
        default:
            return street ? playerNames_Australia_Street : playerNames_Australia;
    }
}

// The team picks the list and the batting index picks the name: team 4 with index 2 gives "O.
// Fletcher", or "Harry" in street mode. Empty without a batsman manager.
std::string DressingRoom::GetFirstBatsmanName() {
    if (!BatsmanManager::instance) return "";
    return NameAt(GetCurrentCountryTeamPlayerNames(), BatsmanManager::instance->firstBatmanIndex);
}

// Reads the other index of the pair, so after an over's end this returns the name
// GetFirstBatsmanName gave before it.
std::string DressingRoom::GetSecondBatsmanName() {
    if (!BatsmanManager::instance) return "";
    return NameAt(GetCurrentCountryTeamPlayerNames(), BatsmanManager::instance->secondBatsmanIndex);
}

}  // namespace game
