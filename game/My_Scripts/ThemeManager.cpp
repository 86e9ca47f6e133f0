/*
 * Lets other code find the registered ThemeManager through a static pointer, cleared on
 * destruction.
 */
#include "game/My_Scripts/ThemeManager.h"

namespace game {

ThemeManager* ThemeManager::instance = nullptr;

ThemeManager::~ThemeManager() {
    if (instance == this) instance = nullptr;
}

void ThemeManager::OnRegister() {
    instance = this;
}

}  // namespace game
