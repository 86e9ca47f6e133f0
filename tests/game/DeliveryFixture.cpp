/*
 * Builds in code the objects a delivery needs and wires them into the managers that the base
 * fixture provides. The constructor settles the tutorial preference, builds the pitch and only
 * then starts the scene, so that components find their references when they start. Each build step
 * makes one group of objects, keeps pointers to them in the fixture for tests to inspect, and
 * hands the same pointers to the managers. FramesToRelease then steps the running scene until a
 * ball comes into play.
 */
#include "tests/game/DeliveryFixture.h"

namespace game::test {

// A caller that passes its own store decides the tutorial state through that store; tutorialDone
// then has no effect.
DeliveryFixture::DeliveryFixture(std::uint32_t seed, engine::PreferenceStore* store,
                                 bool tutorialDone)
    : GameFixture(seed, store, false) {
    // Written before Start, so code that reads the preference while starting already sees it.
    if (!store && tutorialDone) scene.prefs().SetInt("Tutorial", 1);
    BuildPitch();
    Start();
}

// Returns the 1-based number of the frame in which play goes from off to on, or -1 if that does
// not happen within maxFrames. A ball already in play does not count: it has to go out of play
// first and be followed by a new release.
int DeliveryFixture::FramesToRelease(int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
        // Sampled again before each frame, since it is the change that marks a release and not the
        // state itself.
        const bool before = InPlay();
        Frames(1);
        if (!before && InPlay()) return i;
    }
    return -1;
}

// The scene owns the new object and the caller gets a reference to its transform. Names may
// repeat, as the many "Target" points do, so such points are reached through the manager fields
// rather than by name.
Transform& DeliveryFixture::Point(const std::string& name, const Vec3& at) {
    auto& go = scene.CreateObject(name);
    go.transform.SetPosition(at);
    return go.transform;
}

void DeliveryFixture::BuildControllers() {
    for (const char* state : {"Keeper_Sit_Stand 0", "Move_Left1Step", "Move_Right1Step",
                              "HighCatch_01", "Keeper_Catch_Appeal_01"})
        keeperController.AddState(state, 1.0f, false);
    exitController.AddState("Idle", 1.0f, true);
    exitController.AddState("Exit_01", 6.0f, false);
    fielderController.AddState("Idle", 1.0f, true);
    fielderController.AddState("Run", 1.0f, true);
    // Added before the transitions below, which refer to it by name.
    fielderController.AddParameter("RandomCelebrations");
    // Each value leads to its own celebration from any state: setting RandomCelebrations to 3
    // selects "Celebration_03". The "0" is a fixed part of the name, so this naming suits single
    // digits only.
    for (int k = 1; k <= 7; ++k) {
        const std::string state = "Celebration_0" + std::to_string(k);
        fielderController.AddState(state, 1.0f, true);
        fielderController.AddAnyStateTransition(state, "RandomCelebrations", k);
    }
}

void DeliveryFixture::BuildBall() {
    GameObject& ballObject = ball->gameObject();
    // The same spot as BowlStartingPoint further down, so the ball waits where it will be
    // released.
    ballObject.transform.SetPosition({0, 0.5f, -9});
    ballCollider = &ballObject.AddComponent<engine::SphereCollider>();
    ballCollider->radius = 0.036f;
    body = &ballObject.AddComponent<engine::Rigidbody>();
    // A ball 0.072 across moving at 40 units a second covers about 0.67 in a sixtieth of a second,
    // so discrete checks could step right over a thin collider.
    body->SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    ballRenderer = &ballObject.AddComponent<engine::MeshRenderer>();
    // Hidden until the first release, as the scene builds it.
    ballRenderer->enabled = false;
    ballCollider->enabled = false;
    trail = &ballObject.AddComponent<engine::ParticleSystem>();
    // Seven entries, all plain white, so an index from 0 to 6 is valid but the colours cannot tell
    // one from another.
    ball->ballTrailColors.assign(7, Color{1, 1, 1, 1});
    bowlingManager->ballBody = body;
    release = &Point("BowlStartingPoint", {0, 0.5f, -9});
    bowlingManager->bowlStartingPt = release;
    GameObject& cursorObject = scene.CreateObject("CursorObj");
    cursorObject.SetActive(false);
    cursor = &cursorObject.transform;
    bowlingManager->cursorObj = cursor;

    GameObject& ground = scene.CreateObject("Pitch");
    ground.tag = "Pitch";
    // The box is 2 high and centred at -2.5, which puts its top at -1.5, the height at which the
    // keeper and the fielders stand.
    ground.transform.SetPosition({0, -2.5f, 0});
    ground.AddComponent<engine::BoxCollider>().size = {200, 2, 200};
}

void DeliveryFixture::BuildPoints() {
    using BM = BowlingManager;
    // Pointers to members let one loop create and assign a point for each field. A field left out
    // of this list is not set here.
    Transform* BM::*targets[] = {
        &BM::targetNearStump_NormalPos,
        &BM::targetNearStump_Left_Pull_Pos,
        &BM::targetNearStump_Right_OnDrive_02_pos,
        &BM::targetNearStump_Right_LateCut_pos,
        &BM::targetNearStump_Right_CoverDrive_02_Pos,
        &BM::targetNearStump_Right_Defence,
        &BM::targetNearStump_Right_SquereCut_01,
        &BM::targetNearStump_Right_UpperCut_01,
        &BM::targetNearStump_Forward_OnDrive,
        &BM::targetNearStump_Forward_OffDrive,
        &BM::targetNearStump_Forward_StraightDrive_03,
        &BM::targetNearStump_Forward_DefenceFront_01,
        &BM::targetNearStump_Forward_StraightDrive_01,
        &BM::targetNearStump_Left_CoverDrive_01,
        &BM::targetNearStump_Left_FlickShot,
        &BM::targetNearStump_Left_Hook,
        &BM::targetNearStump_Left_LegGlance,
        &BM::targetNearStump_Left_HelicoptorShot,
        &BM::targetNearStump_Left_Sweep,
    };
    // The nineteen targets run from -1.8 to about 1.8 in steps of 0.2, so no two share a position
    // and a test can tell which one was chosen.
    float x = -1.8f;
    for (auto field : targets) {
        bowlingManager->*field = &Point("Target", {x, -1.2f, 4.5f});
        x += 0.2f;
    }
    // Kept in the fixture only; this function does not hand it to a manager.
    targetNearStump = &Point("TargetNearStump", {0, -1.2f, 4.5f});

    using Bat = BatsmanManager;
    Transform* Bat::*triggers[] = {
        &Bat::batAnimationTrigger_LeftPos_CoverShot01,
        &Bat::batAnimationTrigger_LeftPos_FlickShot,
        &Bat::batAnimationTrigger_LeftPos_Hook,
        &Bat::batAnimationTrigger_LeftPos_LegGlance,
        &Bat::batAnimationTrigger_LeftPos_Helicaptor,
        &Bat::batAnimationTrigger_LeftPos_Pull,
        &Bat::batAnimationTrigger_LeftPos_Sweep,
        &Bat::batAnimationTrigger_RightPos_OnDrive_02,
        &Bat::batAnimationTrigger_RightPos_LateCut,
        &Bat::batAnimationTrigger_RightPos_CoverDrive_02,
        &Bat::batAnimationTrigger_RightPos_Defence,
        &Bat::batAnimationTrigger_RightPos_SquareCut_01,
        &Bat::batAnimationTrigger_RightPos_UpperCut_01,
        &Bat::batAnimationTrigger_ForwardPos_OnDrive,
        &Bat::batAnimationTrigger_ForwardPos_OffDrive,
        &Bat::batAnimationTrigger_ForwardPos_StraightDrive_03,
        &Bat::batAnimationTrigger_ForwardPos_DefenceFront_01,
        &Bat::batAnimationTrigger_ForwardPos_StraightDrive_01,
    };
    // Eighteen triggers run from -1.8 to about 1.6. Their order differs from that of the targets,
    // so the same shot need not share an x: the pull's target is at -1.6 and its trigger at about
    // -0.8.
    x = -1.8f;
    for (auto field : triggers) {
        batsmanManager->*field = &Point("TriggerPoint", {x, 0, 1.5f});
        x += 0.2f;
    }
    battingTrigger = &scene.CreateObject("BatAnimationTrigger");
    batsmanManager->batAnimationTriggerCollider = &battingTrigger->transform;

    // Only armed or not here: no volume, so no ball is ever sent at the stumps.
    gate = &scene.CreateObject("PointOfNoReturn");
    gate->SetActive(false);
    bowlingManager->pointOfNoReturn = gate;
}

void DeliveryFixture::BuildCamera() {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<engine::Camera>();
    cameraClips = &cam.AddComponent<engine::Animation>();
    // Starts at the position of CamStart below, so beginning the clip from there causes no jump.
    followClip.AddPositionKey("", 0, {1.3f, 4, -13});
    followClip.AddPositionKey("", 3.0f, {1.2f, 3.7f, -13.8f});
    entryClip.AddPositionKey("", 0, {3, 1, 0});
    entryClip.AddPositionKey("", 6.0f, {9, 1, 3});
    cameraClips->AddClip(followClip);
    cameraClips->AddClip(entryClip);
    bowlingManager->bowlingCam_StartingPosition = &Point("CamStart", {1.3f, 4, -13});
    bowlingManager->camNormalFocusingPt = &Point("CamFocus", {1.3f, -1.5f, -1.2f});
    // The left positions lie at positive x and the right ones mirror them at negative x, so the
    // sign of the camera's x shows which side was taken.
    bowlingManager->bowlingCam_ShotPositions_Left = {&Point("ShotL0", {7, 1.5f, 3}),
                                                     &Point("ShotL1", {6, 2.5f, 8})};
    bowlingManager->bowlingCam_shotPositions_Right = {&Point("ShotR0", {-7, 1.5f, 3}),
                                                      &Point("ShotR1", {-6, 2.5f, 8})};
}

// Relies on BuildControllers having run, since the animators here are pointed at the controllers
// it fills.
void DeliveryFixture::BuildFigures() {
    keeper = &scene.CreateObject("WicketKeeper");
    keeper->transform.SetPosition({0, -1.5f, 6.7f});
    keeperAnimator = &keeper->AddComponent<engine::Animator>();
    keeperAnimator->controller = &keeperController;
    bowlingManager->wicketKeeper = &keeper->transform;
    bowlingManager->keeperAnimator = keeperAnimator;

    GameObject& exit = scene.CreateObject("ExitPlayer");
    exitAnimator = &exit.AddComponent<engine::Animator>();
    exitAnimator->controller = &exitController;
    exit.SetActive(false);
    bowlingManager->exitPlayer = exitAnimator;
    batsmanBody = &scene.CreateObject("BatsmanBody");
    bowlingManager->batsmanRender = batsmanBody;
    bowler = &scene.CreateObject("BowlerFigure");
    bowlingManager->bowlerGameObj = bowler;

    fielding =
        &scene.CreateObject("FieldingPositionsManager").AddComponent<FieldingPositionsManager>();
    for (int i = 0; i < kFielders; ++i) {
        GameObject& fielder = scene.CreateObject("Fielder" + std::to_string(i));
        // Spreads the fielders 20 apart along one line: index 0 stands at x -20, index 1 at 0 and
        // index 2 at 20.
        fielder.transform.SetPosition({-20.0f + 20.0f * static_cast<float>(i), -1.5f, 30});
        auto& animator = fielder.AddComponent<engine::Animator>();
        animator.controller = &fielderController;
        // The three lists grow together, so one index means the same fielder in each of them.
        fielders.push_back(&fielder);
        fielderAnimators.push_back(&animator);
        fielding->fielders.push_back(&fielder.transform);
    }
    // Assigned after the loop because this copies the vector; done earlier, the manager would miss
    // the fielders added later.
    bowlingManager->fieldingAnimators = fielderAnimators;

    // Upright stumps beside the square, where no delivery goes.
    const float xs[] = {9.886f, 10.0f, 10.114f};
    for (size_t i = 0; i < 3; ++i) {
        GameObject& stump = scene.CreateObject("Stump" + std::to_string(i));
        stump.tag = "stump";
        // With a height of 0.71 the centre at -1.145 puts the foot at -1.5, exactly on top of the
        // ground, so the stumps neither drop nor get pushed up at the start.
        stump.transform.SetPosition({xs[i], -1.145f, 4.5f});
        auto& shape = stump.AddComponent<engine::CylinderCollider>();
        shape.radius = 0.019f;
        shape.height = 0.71f;
        stumps[i] = &stump.AddComponent<engine::Rigidbody>();
        stumps[i]->SetMass(0.3f);
        stump.AddComponent<Stump>();
    }
    bowlingManager->leftStump = stumps[0];
    bowlingManager->middleStump = stumps[1];
    bowlingManager->rightStump = stumps[2];
}

void DeliveryFixture::BuildTutorial() {
    canvasTutorial = &scene.CreateObject("CanvasTutorial");
    // Both swipe hints are children of the canvas, so switching the canvas off below hides them
    // without changing their own active flags.
    leftSwipe = &scene.CreateObject("LeftSwipeUI_Tutorial", &canvasTutorial->transform);
    rightSwipe = &scene.CreateObject("RightSwipeUI_Tutorial", &canvasTutorial->transform);
    canvasTutorial->SetActive(false);
    tutorialMarker = &scene.CreateObject("TutorialMarker");
    bowlingManager->canvasTutorial = canvasTutorial;
    bowlingManager->leftSwipeUI_Tutorial = leftSwipe;
    bowlingManager->rightSwipeUI_Tutorial = rightSwipe;
    bowlingManager->tutorialMarker = tutorialMarker;
    scoreBottomPanel->AddClip(showMainScoreClip);
    scoreBottomPanel->AddClip(hideMainScoreClip);
    breakupPanel = &scene.CreateObject("LastWicketBreakupRuns");
    breakupPanel->SetActive(false);
    uiManager->lastWicketBreakupRuns = breakupPanel;
}

// Runs after the base constructor, whose managers, ball and score panel the steps fill in. The
// controllers come first because BuildFigures uses them.
void DeliveryFixture::BuildPitch() {
    BuildControllers();
    BuildBall();
    BuildPoints();
    BuildCamera();
    BuildFigures();
    BuildTutorial();
}

}  // namespace game::test
