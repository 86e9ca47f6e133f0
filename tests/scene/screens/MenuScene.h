#pragma once
// The whole stadium at 1280x720, started at its welcome screen, with a player who presses the
// screens' controls: a press lands where a finger would, at the centre of the named control,
// and goes to whatever the screen has there.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiRect.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/Stadium.h"

namespace scene::test {

class MenuScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Longest a control may take to come in and be pressable.
    static constexpr int kLongestWaitFrames = 120;

    // A store that says the tutorial was played, unless fresh is asked for.
    explicit MenuScene(std::uint32_t seed = 1, bool fresh = false,
                       engine::PreferenceStore* useStore = nullptr);

    void Frames(int count);
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    bool Shown(const std::string& name) const { return scene.Find(name) != nullptr; }

    // The button a press at the control's centre reaches, once the control is shown; nullptr
    // if it is not shown.
    engine::Button* Under(const std::string& name) const;

    // Waits until the named control is shown, on top and pressable, then presses it and lets
    // the screens settle. False (nothing pressed) if it never became pressable.
    bool Tap(const std::string& name);

    void PressKey(engine::Key key);

    std::unique_ptr<engine::PreferenceStore> ownStore;
    engine::PreferenceStore* store = nullptr;
    engine::Scene scene;
    game::UIManager* ui = nullptr;
    game::OverManager* overs = nullptr;
    game::BowlingManager* bowling = nullptr;
    game::ChallengeCreator* challenges = nullptr;
    game::DressingRoom* teams = nullptr;
    game::BatsmanManager* batsmen = nullptr;
};

// The screens a player can stand on; exactly one of them is up at a time in the menus.
inline const char* const kScreens[] = {
    "welcomeScreen",  "themeSelectScreen",      "levelSelectScreen", "challengesScreen",
    "dressingRoomUI", "fullMatchDetailsScreen", "gameHUDPanel"};

}  // namespace scene::test
