#include "game/My_Scripts/DressingRoom.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/ThemeManager.h"

namespace game {

DressingRoom* DressingRoom::instance = nullptr;

namespace {

std::string NameAt(const std::vector<std::string>& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return "";
    return names[static_cast<size_t>(index)];
}

}  // namespace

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
    if (instance == this) instance = nullptr;
}

void DressingRoom::OnRegister() {
    instance = this;
}

void DressingRoom::OnWire() {
    themeManager = ThemeManager::instance;
    playerTeamIndex = prefs().GetInt("ChosenPlayerTeamIndex", 0);
    opponentTeamIndex = prefs().GetInt("ChosenOppoTeamIndex", 1);
}

void DressingRoom::SwapBatsmenDressStreet() {}

void DressingRoom::ChangeBowlerDressStreet() {}

void DressingRoom::CopyBatsman1DressToOutAnim() {}

void DressingRoom::ChangeBatsman1DressStreet() {}

void DressingRoom::SwapPlayerAtOverEnd() {
    // An odd run off the last ball already sent the batsmen to the other ends.
    if (OverManager::instance) {
        const int lastRun = OverManager::instance->lastRunInt;
        if (lastRun == 1 || lastRun == 3) return;
    }
    if (BatsmanManager* batsman = BatsmanManager::instance)
        std::swap(batsman->firstBatmanIndex, batsman->secondBatsmanIndex);
    if (themeManager && themeManager->isStreetModeSelected) SwapBatsmenDressStreet();
}

const std::vector<std::string>& DressingRoom::GetCurrentCountryTeamPlayerNames() {
    Log::Info("PlayerINdex = " + std::to_string(playerTeamIndex));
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
        default:
            return street ? playerNames_Australia_Street : playerNames_Australia;
    }
}

std::string DressingRoom::GetFirstBatsmanName() {
    if (!BatsmanManager::instance) return "";
    return NameAt(GetCurrentCountryTeamPlayerNames(), BatsmanManager::instance->firstBatmanIndex);
}

std::string DressingRoom::GetSecondBatsmanName() {
    if (!BatsmanManager::instance) return "";
    return NameAt(GetCurrentCountryTeamPlayerNames(), BatsmanManager::instance->secondBatsmanIndex);
}

// Team choice and dressing; filled in with the figures' appearance.
void DressingRoom::ApplyThisJerseyToPlayer(int) {}
void DressingRoom::ApplyThisJerseyToOppo(int) {}
void DressingRoom::CurrentProTeamSelection() {}
void DressingRoom::InitialProTeamSelection() {}
void DressingRoom::ApplyRandomJersey() {}
void DressingRoom::ApplyRandomJerseyOtherThanPlayer() {}
void DressingRoom::SaveJerseyPlayerIndex() {}
void DressingRoom::ApplyStreetClothes() {}

}  // namespace game
