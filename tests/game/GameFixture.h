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
    // Seconds() multiplies by a literal 60, so the two must change together. For example, 2.5
    // seconds becomes 150 steps, and the tiny amount it subtracts before rounding up keeps
    // floating-point noise from adding an extra frame.
    static constexpr float kFrame = 1.0f / 60.0f;
    // Batting positions the scene supplies per-batsman entries for.
    static constexpr int kPositions = 11;

    // Builds the scene; with a store, the scene keeps its progress there (a second launch
    // passes the first launch's store). With start, the start-up phases run at once.
    explicit GameFixture(std::uint32_t seed = 1, engine::PreferenceStore* store = nullptr,
                         bool start = true);

    void Start() { scene.Start(); }

    void Frames(int count);
    // Whole frames covering at least the given seconds of real time.
    void Seconds(double seconds);

    // Presses and releases a key over two frames, as a player would.
    void PressKey(engine::Key key);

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
    void AcceptChallenge(const Challenge& challenge, int index = kChallengeShown);

    // The full match's target as its last draw left it.
    void SetFullMatchTarget(int target);
    // A full match against that target, started from its details screen.
    void StartFullMatch(int target);
    // A practice innings: the full match's chase against that target, in "PracticeMode".
    void StartPractice(int target);

    // Halts the delivery cycle, as a decided match does, for tests that bowl, count and steer
    // each ball by hand.
    void HoldDeliveries();

    // The index must be 0 to 5, as it is used without a check.
    std::string RunText(int i) const { return runTexts[static_cast<size_t>(i)]->text; }

    // Assets outlive the scene that points at them.
    std::array<engine::Texture, 8> teamJerseys;
    engine::AnimationClip showRunRateClip{"ShowRunRate", 0.5f};
    engine::AnimationClip hideRunRateClip{"HideRunRate", 0.5f};
    engine::AudioClip applause = engine::AudioClip::Silent("Applause", 3.0f);
    engine::AudioClip groan = engine::AudioClip::Silent("Ohh", 3.0f);
    engine::AudioClip confetti = engine::AudioClip::Silent("Confetti", 0.5f);
    // Declared after the textures, clips and sounds because members are destroyed in reverse
    // order: the scene goes first, while the assets its components point to still exist.
    engine::Scene scene;

    // These stay null until Build() fills them from the constructor, and they own nothing.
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
    engine::Text* Label(const std::string& name, bool rich);
    void Build();
};

}  // namespace game::test
