#pragma once
// A headless match scene with the game's scene services, the labels and objects they write,
// and frame stepping. Tests build one, optionally set scene settings before Start(), and then
// drive it frame by frame.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"

namespace game::test {

class GameFixture {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Batting positions the scene supplies per-batsman entries for.
    static constexpr int kPositions = 11;

    // Builds the scene; with a store, the scene keeps its progress there (a second launch
    // passes the first launch's store). With start, the start-up phases run at once.
    explicit GameFixture(std::uint32_t seed = 1, engine::PreferenceStore* store = nullptr,
                         bool start = true)
        : scene(seed) {
        if (store) scene.SetPrefs(*store);
        Build();
        if (start) Start();
    }

    void Start() { scene.Start(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }
    // Whole frames covering at least the given seconds of real time.
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

    // Presses and releases a key over two frames, as a player would.
    void PressKey(engine::Key key) {
        scene.input.KeyDown(key);
        Frames(1);
        scene.input.KeyUp(key);
        Frames(1);
    }

    // A challenge as the stored list holds it: the over it starts from, the runs on the board,
    // the wickets in hand and the target.
    struct Challenge {
        int over = 0;
        int runs = 0;
        int wicketsInHand = 10;
        int target = 0;
    };
    // The list's second challenge: the one a fresh scene's delivery choice reads, so an
    // innings accepted there keeps the difficulty the list drew for it.
    static constexpr int kChallengeShown = 1;

    // Puts the challenge into the game's list at index (its difficulty and status as the list
    // has them), shows it on the challenge card and accepts it, as the player would.
    void AcceptChallenge(const Challenge& challenge, int index = kChallengeShown) {
        const auto i = static_cast<size_t>(index);
        challengeCreator->targetRemainingOvers.at(i) = challenge.over;
        challengeCreator->targetCurrentRuns.at(i) = challenge.runs;
        challengeCreator->targetRemainingWickets.at(i) = challenge.wicketsInHand;
        challengeCreator->targetRuns.at(i) = challenge.target;
        uiManager->currentChallengeIndex = index;
        uiManager->AcceptThisChallenge();
    }

    // The full match's target as its last draw left it.
    void SetFullMatchTarget(int target) {
        challengeCreator->fullMatchTargetRun = target;
        challengeCreator->prevFullMatchTargetRun = target;
    }
    // A full match against that target, started from its details screen.
    void StartFullMatch(int target) {
        SetFullMatchTarget(target);
        uiManager->StartFullMatch();
    }
    // A practice innings: the full match's chase against that target, in "PracticeMode".
    void StartPractice(int target) {
        SetFullMatchTarget(target);
        uiManager->StartPracticeInnings();
    }

    // Halts the delivery cycle, as a decided match does, for tests that bowl, count and steer
    // each ball by hand.
    void HoldDeliveries() { bowlingManager->StopAllSequences(); }

    std::string RunText(int i) const { return runTexts[static_cast<size_t>(i)]->text; }

    // Assets outlive the scene that points at them.
    std::array<engine::Texture, 8> teamJerseys;
    engine::AnimationClip showRunRateClip{"ShowRunRate", 0.5f};
    engine::AnimationClip hideRunRateClip{"HideRunRate", 0.5f};
    engine::AudioClip applause = engine::AudioClip::Silent("Applause", 3.0f);
    engine::AudioClip groan = engine::AudioClip::Silent("Ohh", 3.0f);
    engine::AudioClip confetti = engine::AudioClip::Silent("Confetti", 0.5f);
    engine::Scene scene;

    BowlingManager* bowlingManager = nullptr;
    BatsmanManager* batsmanManager = nullptr;
    OverManager* overManager = nullptr;
    UIManager* uiManager = nullptr;
    ChallengeCreator* challengeCreator = nullptr;
    DressingRoom* dressingRoom = nullptr;
    ThemeManager* themeManager = nullptr;
    SFXManager* sfxManager = nullptr;
    BallCollision* ball = nullptr;
    std::array<engine::ParticleSystem*, 4> celebration{};  // left, right, bottom1, bottom2
    engine::AudioSource* sfxSource = nullptr;
    engine::Animation* scoreBottomPanel = nullptr;

    GameObject* gameHUDPanel = nullptr;
    GameObject* scoreTable = nullptr;
    GameObject* breakupYouWin = nullptr;
    GameObject* breakupYouLose = nullptr;
    GameObject* pauseScreen = nullptr;
    std::array<engine::Text*, 6> runTexts{};
    engine::Text* needLine = nullptr;
    engine::Text* currentRate = nullptr;
    engine::Text* requiredRate = nullptr;
    engine::Text* strikerLine = nullptr;
    engine::Text* nonStrikerLine = nullptr;
    engine::Text* scoreLine = nullptr;
    engine::Text* overCounter = nullptr;
    engine::Text* targetLabel = nullptr;
    std::array<engine::Image*, 6> indicators{};

  private:
    template <class T>
    T* Service(const char* name) {
        return &scene.CreateObject(name).AddComponent<T>();
    }
    engine::Text* Label(const std::string& name, bool rich) {
        auto& text =
            scene.CreateObject(name, &gameHUDPanel->transform).AddComponent<engine::Text>();
        text.richText = rich;
        text.text = "<unset>";
        return &text;
    }

    void Build() {
        bowlingManager = Service<BowlingManager>("BowlingManager");
        batsmanManager = Service<BatsmanManager>("BatsmanManager");
        overManager = Service<OverManager>("OverManager");
        uiManager = Service<UIManager>("UIManager");
        challengeCreator = Service<ChallengeCreator>("ChallengeCreator");
        dressingRoom = Service<DressingRoom>("DressingRoom");
        themeManager = Service<ThemeManager>("ThemeManager");
        sfxManager = Service<SFXManager>("SFXManager");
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

        challengeCreator->individualPlayerRuns.assign(kPositions, 0);
        challengeCreator->individualPlayerBallsPlayed.assign(kPositions, 0);
        challengeCreator->individualPlayerNoOfSix.assign(kPositions, 0);
        challengeCreator->individualPlayerNoOfFour.assign(kPositions, 0);

        for (auto& texture : teamJerseys) dressingRoom->proTeamJerseyTexs.push_back(&texture);
    }
};

}  // namespace game::test
