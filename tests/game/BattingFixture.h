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
    explicit BattingFixture(int screenWidth = 1280, int screenHeight = 720, std::uint32_t seed = 1)
        : GameFixture(seed, nullptr, false) {
        scene.input.SetScreenSize(screenWidth, screenHeight);
        BuildBatting();
        Start();
        // A fresh store starts the tutorial; these tests bowl ordinary deliveries unless they
        // say otherwise.
        bowlingManager->tutorialMode = false;
    }

    // A finger put down, moved and lifted over three frames.
    void Swipe(Vec2 from, Vec2 to, int finger = 0) {
        scene.input.TouchDown(finger, from);
        Frames(1);
        scene.input.TouchMove(finger, (from + to) * 0.5f);
        Frames(1);
        scene.input.TouchUp(finger, to);
        Frames(1);
    }

    // Opens the swipe window for a delivery bowled for the given side.
    void OpenWindow(const std::string& bowledFor, float power = 2) {
        bowlingManager->bowledForThisSide = bowledFor;
        bowlingManager->powerFactor = power;
        batsmanManager->currentBatmanAnim = "Pull";
        batsmanManager->currentBatmanAlternateAnim = "Pull";
        batsmanManager->playerCanGiveInput = true;
        batsmanManager->giveInputOnce = true;
    }

    bool BadgeShown(const GameObject* badge) const { return badge->activeSelf(); }

    // Every state the batsman's animator may be asked for.
    static std::vector<std::string> ShotStates() {
        return {"Idle",
                "OnDrive_02",
                "LateCut",
                "CoverDrive_02",
                "Defence",
                "SquereCut_01",
                "UpperCut_01",
                "OnDrive",
                "OffDrive",
                "CoverDrive_01",
                "FlickShot_01",
                "LegGlance",
                "HelicaptorShot_01",
                "Pull",
                "Sweep",
                "Hook",
                "StraightDrive_03",
                "DefenceFront_01",
                "StraightDrive_01",
                "ReverseSweep"};
    }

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
    void BuildBatting() {
        for (const std::string& state : ShotStates())
            batsmanController.AddState(state, state == "Idle" ? 1.0f : 1.2f, state == "Idle");
        batsmanController.defaultState = "Idle";
        animator = &batsmanManager->gameObject().AddComponent<engine::Animator>();
        animator->controller = &batsmanController;

        GameObject& batObject = scene.CreateObject("Bat");
        batObject.tag = "bat";
        batObject.transform.SetPosition(Vec3(0, 0.5f, 8));
        bat = &batObject.AddComponent<engine::BoxCollider>();
        bat->size = Vec3(0.1f, 0.9f, 0.1f);
        bat->isTrigger = true;
        batsmanManager->batCollider = bat;

        GameObject& trigger = scene.CreateObject("BattingTrigger");
        trigger.tag = "playBattingTrigger";
        trigger.AddComponent<engine::BoxCollider>().isTrigger = true;
        battingTrigger = &trigger.transform;
        batsmanManager->batAnimationTriggerCollider = battingTrigger;

        cursor = &scene.CreateObject("AimCursor").transform;
        cursor->SetPosition(Vec3(1, -1.4f, -2));
        bowlingManager->cursorObj = cursor;
        bowlingManager->cursorObjNewPos = cursor->position();

        GameObject& arrowObject = scene.CreateObject("DirectionShower");
        arrowAnim = &arrowObject.AddComponent<engine::Animation>();
        arrowAnim->AddClip(arrowClip);
        arrow = &arrowObject.transform;
        arrowObject.SetActive(false);
        batsmanManager->directionShower = arrow;

        GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform.SetPosition(Vec3(0, 2, -20));
        camera = &cameraObject.AddComponent<engine::Camera>();

        perfect = &scene.CreateObject("BatTimingPerfect");
        early = &scene.CreateObject("BatTimingEarly");
        late = &scene.CreateObject("BatTimingLate");
        wrongSide = &scene.CreateObject("BatWrongSide");
        for (GameObject* badge : {perfect, early, late, wrongSide}) badge->SetActive(false);
        batsmanManager->batTimingPerfect = perfect;
        batsmanManager->batTimingEarly = early;
        batsmanManager->batTimingLate = late;
        batsmanManager->batWrongSide = wrongSide;
    }
};

}  // namespace game::test
