/*
 * Creates the scene's services, labels and panels in code, wires them to one another, and gives
 * tests ways to start an innings and step time. The constructor attaches the store, builds and
 * only then starts, so start-up code finds its references already set. Fixture and services point
 * at the same objects, so a test reads a label or panel just as the game left it. The innings
 * helpers write the match numbers first and then call the UI manager's own start methods.
 */
#include "tests/game/GameFixture.h"

#include <cmath>

namespace game::test {
namespace {

// Each service gets an object of its own. The returned pointer does not own the component; it is
// good for as long as the scene keeps that object.
template <class T>
T* Service(engine::Scene& scene, const char* name) {
    return &scene.CreateObject(name).AddComponent<T>();
}

}  // namespace

GameFixture::GameFixture(std::uint32_t seed, engine::PreferenceStore* store, bool start)
    : scene(seed) {
    // The store goes in before any object is made, so no service can read progress from the
    // scene's default one first.
    if (store) scene.SetPrefs(*store);
    Build();
    if (start) Start();
}

void GameFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
}

void GameFixture::Seconds(double seconds) {
    // Rounds up to whole frames: 0.01 s is 0.6 of a frame and steps one, 2.1 s steps 126. Taking
    // off 1e-6 first keeps a product that floating point leaves a hair above a whole number from
    // costing an extra frame.
    Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

void GameFixture::PressKey(engine::Key key) {
    scene.input.KeyDown(key);
    // The key stays down through one whole step, so code that polls input once a frame sees it
    // held, and the second step shows it the release.
    Frames(1);
    scene.input.KeyUp(key);
    Frames(1);
}

void GameFixture::AcceptChallenge(const Challenge& challenge, int index) {
    const auto i = static_cast<size_t>(index);
    // at() throws for an index the lists do not reach, a negative one included, since that turns
    // into a huge size_t.
    challengeCreator->targetRemainingOvers.at(i) = challenge.over;
    challengeCreator->targetCurrentRuns.at(i) = challenge.runs;
    challengeCreator->targetRemainingWickets.at(i) = challenge.wicketsInHand;
    challengeCreator->targetRuns.at(i) = challenge.target;
    // The accept call takes no argument, so the index has to be in place before it.
    uiManager->currentChallengeIndex = index;
    uiManager->AcceptThisChallenge();
}

void GameFixture::SetFullMatchTarget(int target) {
    challengeCreator->fullMatchTargetRun = target;
    challengeCreator->prevFullMatchTargetRun = target;
}

void GameFixture::StartFullMatch(int target) {
    SetFullMatchTarget(target);
    uiManager->StartFullMatch();
}

void GameFixture::StartPractice(int target) {
    SetFullMatchTarget(target);
    uiManager->StartPracticeInnings();
}

void GameFixture::HoldDeliveries() {
    // Stops every sequence of the bowling manager, a delayed camera follow included. It does not
    // block later calls from starting new ones.
    bowlingManager->StopAllSequences();
}

engine::Text* GameFixture::Label(const std::string& name, bool rich) {
    auto& text = scene.CreateObject(name, &gameHUDPanel->transform).AddComponent<engine::Text>();
    text.richText = rich;
    // A marker text, so that a label the game never wrote differs from one it cleared to "".
    text.text = "<unset>";
    return &text;
}

void GameFixture::Build() {
    bowlingManager = Service<BowlingManager>(scene, "BowlingManager");
    batsmanManager = Service<BatsmanManager>(scene, "BatsmanManager");
    overManager = Service<OverManager>(scene, "OverManager");
    uiManager = Service<UIManager>(scene, "UIManager");
    challengeCreator = Service<ChallengeCreator>(scene, "ChallengeCreator");
    dressingRoom = Service<DressingRoom>(scene, "DressingRoom");
    themeManager = Service<ThemeManager>(scene, "ThemeManager");
    sfxManager = Service<SFXManager>(scene, "SFXManager");
    sfxSource = &sfxManager->gameObject().AddComponent<engine::AudioSource>();
    sfxManager->appaluseSounds = {&applause};
    sfxManager->ohhSounds = {&groan};
    sfxManager->conffettiSound = &confetti;

    GameObject& ballObject = scene.CreateObject("MatchBall");
    ballObject.tag = "Ball";
    ball = &ballObject.AddComponent<BallCollision>();
    const char* particleNames[] = {"LeftParticle", "RightParticle", "Bottom1Particle",
                                   "Bottom2Particle"};
    for (size_t i = 0; i < celebration.size(); ++i)
        celebration[i] =
            &scene.CreateObject(particleNames[i]).AddComponent<engine::ParticleSystem>();
    ball->leftParticle = celebration[0];
    ball->rightParticle = celebration[1];
    ball->bottom1Particle = celebration[2];
    ball->bottom2Particle = celebration[3];

    // The panel has to exist before the first Label() call, which takes it as the parent.
    gameHUDPanel = &scene.CreateObject("GameHUDPanel");
    for (size_t i = 0; i < runTexts.size(); ++i)
        runTexts[i] = Label("RunText" + std::to_string(i), false);
    needLine = Label("RemainingBallText", false);
    currentRate = Label("CurrentRunRateText", true);
    requiredRate = Label("ReqRunRateText", true);
    strikerLine = Label("FirstBatsmanNameText", true);
    nonStrikerLine = Label("SecondBatsmanNameText", true);
    scoreLine = Label("CurrentRunAndWicket", true);
    overCounter = Label("CurrentOver", true);
    targetLabel = Label("TargetRuns", true);
    for (size_t i = 0; i < indicators.size(); ++i)
        indicators[i] =
            &scene.CreateObject("OverBall" + std::to_string(i), &gameHUDPanel->transform)
                 .AddComponent<engine::Image>();
    scoreBottomPanel = &scene.CreateObject("ScoreBottomPanel", &gameHUDPanel->transform)
                            .AddComponent<engine::Animation>();
    scoreBottomPanel->AddClip(showRunRateClip);
    scoreBottomPanel->AddClip(hideRunRateClip);
    scoreTable = &scene.CreateObject("BatsmanScoreBreakUp");
    breakupYouWin = &scene.CreateObject("BreakupYouWin");
    breakupYouLose = &scene.CreateObject("BreakupYouLose");
    // These start hidden, so a test that finds one active knows the game showed it.
    scoreTable->SetActive(false);
    breakupYouWin->SetActive(false);
    breakupYouLose->SetActive(false);
    pauseScreen = &scene.CreateObject("PauseScreen");
    pauseScreen->SetActive(false);

    overManager->runTexts = runTexts;
    overManager->remainingBallText = needLine;
    overManager->currentRunRateText = currentRate;
    overManager->reqRunRateText = requiredRate;
    overManager->firstBatsmanNameText = strikerLine;
    overManager->secondBatsmanNameText = nonStrikerLine;
    overManager->ballCollision = ball;

    uiManager->gameHUDPanel = gameHUDPanel;
    uiManager->currentRunAndWicket = scoreLine;
    uiManager->currentOver = overCounter;
    uiManager->targetRuns = targetLabel;
    uiManager->overBallsIndicator = indicators;
    uiManager->normalBallIndicatorColor = {1, 1, 1, 1};
    uiManager->fadedBallIndicatorColor = {1, 1, 1, 0.25f};
    uiManager->scoreBottomPanelAnim = scoreBottomPanel;
    uiManager->breakupYouLose = breakupYouLose;
    uiManager->breakupYouWin = breakupYouWin;
    uiManager->BatsmanScoreBreakUpGameObj = scoreTable;
    uiManager->pauseScreen = pauseScreen;

    // One zeroed entry per batting position, so indexes 0 to 10 are valid.
    challengeCreator->individualPlayerRuns.assign(kPositions, 0);
    challengeCreator->individualPlayerBallsPlayed.assign(kPositions, 0);
    challengeCreator->individualPlayerNoOfSix.assign(kPositions, 0);
    challengeCreator->individualPlayerNoOfFour.assign(kPositions, 0);

    // The dressing room keeps addresses of the fixture's own array, so the fixture must stay where
    // it was built.
    for (auto& texture : teamJerseys) dressingRoom->proTeamJerseyTexs.push_back(&texture);
}

}  // namespace game::test
