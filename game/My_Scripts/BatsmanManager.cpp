#include "game/My_Scripts/BatsmanManager.h"

namespace game {

BatsmanManager* BatsmanManager::instance = nullptr;

BatsmanManager::~BatsmanManager() {
    if (instance == this) instance = nullptr;
}

void BatsmanManager::OnRegister() {
    instance = this;
}

}  // namespace game
