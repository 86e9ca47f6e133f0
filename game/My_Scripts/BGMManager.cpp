#include "game/My_Scripts/BGMManager.h"

namespace game {

BGMManager* BGMManager::instance = nullptr;

BGMManager::~BGMManager() {
    if (instance == this) instance = nullptr;
}

void BGMManager::OnRegister() {
    instance = this;
}

void BGMManager::PlayMenuBGM() {}

void BGMManager::PlayMatchAmbience() {}

}  // namespace game
