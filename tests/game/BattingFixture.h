#pragma once
// The batting side on top of the game fixture: a batsman with an animator that knows every
// shot, a bat collider, the batting trigger, the timing badges, the direction indicator with
// its animation, the aim cursor and a main camera. Tests drive swipes through the touch input
// exactly as a finger would.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"

namespace game::test {

class BattingFixture : public GameFixture {
  public:
    explicit BattingFixture(int screenWidth = 1280, int screenHeight = 720, std::uint32_t seed = 1);

    // A finger put down, moved and lifted over three frames.
    void Swipe(Vec2 from, Vec2 to, int finger = 0);

    // Opens the swipe window for a delivery bowled for the given side.
    void OpenWindow(const std::string& bowledFor, float power = 2);

    bool BadgeShown(const GameObject* badge) const { return badge->activeSelf(); }

    // Every state the batsman's animator may be asked for.
    static std::vector<std::string> ShotStates();

    engine::AnimatorController batsmanController{"Batsman"};
    engine::AnimationClip arrowClip{"DirectionArrow", 0.5f};
    engine::Animator* animator = nullptr;
    engine::BoxCollider* bat = nullptr;
    Transform* battingTrigger = nullptr;
    Transform* cursor = nullptr;
    Transform* arrow = nullptr;
    engine::Animation* arrowAnim = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* perfect = nullptr;
    GameObject* early = nullptr;
    GameObject* late = nullptr;
    GameObject* wrongSide = nullptr;

  private:
    void BuildBatting();
};

}  // namespace game::test
