/*
 * Builds a batting scene by hand and wires it into the managers, so tests can swipe and watch how
 * the batsman reacts. The constructor sets the screen size, creates the objects and only then
 * starts the scene, so the references are in place when the managers start. A test then usually
 * opens the input window, swipes and reads the badges, arrow or animator through the fixture's
 * pointers.
 */
#include "tests/game/BattingFixture.h"

namespace game::test {

BattingFixture::BattingFixture(int screenWidth, int screenHeight, std::uint32_t seed)
    : GameFixture(seed, nullptr, false) {
    scene.input.SetScreenSize(screenWidth, screenHeight);
    BuildBatting();
    // Has to come after BuildBatting(), which fills in the pointers on the managers, and before
    // the tutorial flag is cleared, since starting on a fresh store would turn the flag on again.
    Start();
    // A fresh store starts the tutorial; these tests bowl ordinary deliveries unless they
    // say otherwise.
    bowlingManager->tutorialMode = false;
}

// A frame runs after each touch call, so the scene gets to see down, move and up separately. The
// move goes to the midpoint: (100, 100) to (300, 200) passes (200, 150), and the end point arrives
// with the lift.
void BattingFixture::Swipe(Vec2 from, Vec2 to, int finger) {
    scene.input.TouchDown(finger, from);
    Frames(1);
    scene.input.TouchMove(finger, (from + to) * 0.5f);
    Frames(1);
    scene.input.TouchUp(finger, to);
    Frames(1);
}

void BattingFixture::OpenWindow(const std::string& bowledFor, float power) {
    // Sets the managers' fields directly, with no delivery bowled, so a test picks side and power
    // without waiting for a ball.
    bowlingManager->bowledForThisSide = bowledFor;
    bowlingManager->powerFactor = power;
    batsmanManager->currentBatmanAnim = "Pull";
    batsmanManager->currentBatmanAlternateAnim = "Pull";
    batsmanManager->playerCanGiveInput = true;
    batsmanManager->giveInputOnce = true;
}

std::vector<std::string> BattingFixture::ShotStates() {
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

void BattingFixture::BuildBatting() {
    // "Idle" is the odd one out: it gets length 1.0 instead of 1.2 and a true flag, and is the
    // default state, so it must stay in the list.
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
    // Copied after SetPosition(), so the stored position and the cursor agree at (1, -1.4, -2)
    // before the first frame.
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
    // Hidden from the outset, so BadgeShown() is false until something switches a badge on.
    for (GameObject* badge : {perfect, early, late, wrongSide}) badge->SetActive(false);
    batsmanManager->batTimingPerfect = perfect;
    batsmanManager->batTimingEarly = early;
    batsmanManager->batTimingLate = late;
    batsmanManager->batWrongSide = wrongSide;
}

}  // namespace game::test
