/*
 * Switches scenery and clothes between two looks, with one flag as the shared state that other
 * code can read through the static instance. Each switch sets the flag, has the dressing room
 * re-dress if there is one, then shows one list of objects and hides the other.
 */
#include "game/My_Scripts/ThemeManager.h"

#include "engine/core/GameObject.h"
#include "game/My_Scripts/DressingRoom.h"

namespace game {

ThemeManager* ThemeManager::instance = nullptr;

ThemeManager::~ThemeManager() {
    // The check keeps a manager destroyed late from clearing the pointer after another has
    // registered.
    if (instance == this) instance = nullptr;
}

void ThemeManager::OnRegister() {
    instance = this;
}

void ThemeManager::OnWire() {
    dressingManager = DressingRoom::instance;
}

void ThemeManager::EnableStreetMode() {
    isStreetModeSelected = true;
    if (dressingManager) dressingManager->ApplyStreetClothes();
    ShowTheseAssets(streetModeRelatedAssets, true);
    // Hiding comes second, so an object placed in both lists ends up hidden.
    ShowTheseAssets(proModeRelatedAssets, false);
}

void ThemeManager::EnableProMode() {
    if (!isStreetModeSelected) return;
    isStreetModeSelected = false;
    if (dressingManager) dressingManager->CurrentProTeamSelection();
    ShowTheseAssets(proModeRelatedAssets, true);
    ShowTheseAssets(streetModeRelatedAssets, false);
}

void ThemeManager::CheckForStreetModeAndDoChanges() {
    if (isStreetModeSelected)
        EnableStreetMode();
    else
        EnableProMode();
}

void ThemeManager::IsStreetChosen() {
    if (isStreetModeSelected) EnableStreetMode();
}

void ThemeManager::ShowTheseAssets(const std::vector<GameObject*>& assets, bool show) {
    for (GameObject* asset : assets)
        if (asset) asset->SetActive(show);
}

}  // namespace game
