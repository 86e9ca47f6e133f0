#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace game {

// The background music: the menu music and the match's crowd ambience.
class BGMManager : public Component {
  public:
    ~BGMManager() override;

    // The scene service; set in the registration phase.
    static BGMManager* instance;

    void OnRegister() override;

    // The menus' music, looping.
    void PlayMenuBGM();
    // The crowd's murmur in a match, looping.
    void PlayMatchAmbience();
};

}  // namespace game
