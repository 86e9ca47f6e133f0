#include "game/My_Scripts/ThemeManager.h"

namespace game {

ThemeManager* ThemeManager::instance = nullptr;

ThemeManager::~ThemeManager() {
    if (instance == this) instance = nullptr;
}

void ThemeManager::OnRegister() {
    instance = this;
}

void ThemeManager::EnableStreetMode() {
    isStreetModeSelected = true;
}

void ThemeManager::EnableProMode() {
    isStreetModeSelected = false;
}

void ThemeManager::CheckForStreetModeAndDoChanges() {}

bool ThemeManager::IsStreetChosen() {
    return isStreetModeSelected;
}

}  // namespace game
