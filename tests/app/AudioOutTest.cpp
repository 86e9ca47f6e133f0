// The game's sound as --audio-out records it, from seeded innings played headless by the
// autoplay batter: what is heard and when, against what the game did in the same frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/store/SqliteStore.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr int kRate = 48000;
constexpr int kSamplesPerFrame = kRate / kFramesPerSecond;  // per channel
constexpr std::uint32_t kSeed = 2;
constexpr double kSeconds = 16;

struct Recording {
    engine::WavData wav;
    int nextDraw = 0;        // the game's next random draw at the end
    engine::Vec3 ballAt{0};  // where the match ball is at the end
    int releaseFrame = -1;   // the first delivery leaves the bowler's hand
    int contactFrame = -1;   // the bat first meets the ball
    bool ambienceInMatch = false;
    bool menuMusicInMatch = true;

    // The loudest sample of either channel in one frame's stretch of sound.
    float FramePeak(int frame) const {
        float peak = 0;
        const size_t from = static_cast<size_t>(frame) * kSamplesPerFrame * 2;
        for (size_t i = from; i < from + kSamplesPerFrame * 2 && i < wav.samples.size(); ++i)
            peak = std::max(peak, std::fabs(wav.samples[i]));
        return peak;
    }
};

class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-audio-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// Plays the seeded innings for kSeconds with the given stored settings, the mix going to a
// WAV file (or nowhere), and a change to the scene before the first frame.
Recording Record(const fs::path& dir, const std::string& name, int musicVolume, bool audioOut,
                 const std::function<void(engine::Scene&)>& change = {}) {
    app::Options options;
    options.headless = true;
    options.play = "practice";
    options.autoplay = true;
    options.seed = kSeed;
    options.prefsPath = (dir / (name + ".db")).string();
    if (audioOut) options.audioOutPath = (dir / (name + ".wav")).string();
    {
        auto store = engine::OpenPreferenceStore(options.prefsPath);
        store->SetInt("MusicVolume", musicVolume);
    }
    Recording r;
    {
        app::GameSession session(options);
        EXPECT_EQ(session.error(), "");
        engine::Scene& scene = session.scene();
        if (change) change(scene);
        const game::BallCollision* ball = nullptr;
        for (const auto& o : scene.Objects())
            if (auto* b = o->GetComponent<game::BallCollision>()) ball = b;
        for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) {
            scene.Step(1.0f / kFramesPerSecond);
            if (r.releaseFrame < 0 && game::BowlingManager::instance->latestBall)
                r.releaseFrame = frame;
            if (r.contactFrame < 0 && ball && ball->noOfTimesBallCollidedWithBat > 0)
                r.contactFrame = frame;
        }
        r.nextDraw = scene.random.Range(0, 1 << 30);
        if (ball) r.ballAt = ball->transform().position();
        const game::BGMManager* bgm = game::BGMManager::instance;
        r.ambienceInMatch = bgm->ambienceAudio->isPlaying() && bgm->ambienceAudio->volume > 0;
        r.menuMusicInMatch = bgm->thisAudio->isPlaying();
    }
    if (audioOut) {
        std::string error;
        r.wav = engine::ReadWav(options.audioOutPath, error);
        EXPECT_EQ(error, "");
    }
    return r;
}

class RecordedInnings : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        // Music and ambience at 0, so what sounds is the effects alone.
        effects = Record(dir->path, "effects", 0, true);
        // The same innings with the bat's sounds silent: the difference is the bat alone.
        static const engine::AudioClip quiet = engine::AudioClip::Silent("Quiet", 0.35f);
        silentBat = Record(dir->path, "silentBat", 0, true, [](engine::Scene&) {
            game::SFXManager::instance->batHitSounds = {&quiet};
        });
        plain = Record(dir->path, "plain", 80, false);
        whole = Record(dir->path, "whole", 80, true);
    }
    static void TearDownTestSuite() { dir.reset(); }

    static std::unique_ptr<TempDir> dir;
    static std::optional<Recording> effects, silentBat, plain, whole;
};

std::unique_ptr<TempDir> RecordedInnings::dir;
std::optional<Recording> RecordedInnings::effects, RecordedInnings::silentBat,
    RecordedInnings::plain, RecordedInnings::whole;

TEST_F(RecordedInnings, TheFileIsAWholeStereoRecordingOfEveryFrame) {
    EXPECT_EQ(whole->wav.sampleRate, kRate);
    EXPECT_EQ(whole->wav.channels, 2);
    EXPECT_EQ(whole->wav.samples.size(),
              static_cast<size_t>(kSeconds * kFramesPerSecond) * kSamplesPerFrame * 2);
}

TEST_F(RecordedInnings, RecordingTheSoundChangesNothingInTheGame) {
    EXPECT_EQ(whole->nextDraw, plain->nextDraw);
    EXPECT_EQ(whole->ballAt, plain->ballAt);
    EXPECT_EQ(whole->releaseFrame, plain->releaseFrame);
    EXPECT_EQ(whole->contactFrame, plain->contactFrame);
}

TEST_F(RecordedInnings, SilenceUntilTheFirstReleaseAndTheBowlerHeardAtIt) {
    ASSERT_GT(effects->releaseFrame, 60);
    for (int f = 0; f < effects->releaseFrame; ++f)
        ASSERT_EQ(effects->FramePeak(f), 0.0f) << "frame " << f;
    EXPECT_GT(effects->FramePeak(effects->releaseFrame), 0.0f);
    // The release's whoosh swells within a few frames.
    float peak = 0;
    for (int f = effects->releaseFrame; f < effects->releaseFrame + 20; ++f)
        peak = std::max(peak, effects->FramePeak(f));
    EXPECT_GT(peak, 0.1f);
}

TEST_F(RecordedInnings, TheBatIsHeardWithinAFrameOfTheContact) {
    ASSERT_GT(effects->contactFrame, effects->releaseFrame);
    ASSERT_EQ(effects->contactFrame, silentBat->contactFrame);
    ASSERT_EQ(effects->wav.samples.size(), silentBat->wav.samples.size());
    size_t first = effects->wav.samples.size();
    float loudest = 0;
    for (size_t i = 0; i < effects->wav.samples.size(); ++i) {
        const float d = std::fabs(effects->wav.samples[i] - silentBat->wav.samples[i]);
        if (d > 0 && first == effects->wav.samples.size()) first = i;
        loudest = std::max(loudest, d);
    }
    const int heardAt = static_cast<int>(first / (kSamplesPerFrame * 2));
    EXPECT_GE(heardAt, effects->contactFrame);
    EXPECT_LE(heardAt, effects->contactFrame + 1);
    EXPECT_GT(loudest, 0.2f);
}

TEST_F(RecordedInnings, TheMatchHasTheCrowdsAmbienceAndNotTheMenuMusic) {
    EXPECT_TRUE(whole->ambienceInMatch);
    EXPECT_FALSE(whole->menuMusicInMatch);
    // The murmur is heard before the first ball, where the effects alone were silent.
    float before = 0;
    for (int f = 30; f < whole->releaseFrame; ++f) before = std::max(before, whole->FramePeak(f));
    EXPECT_GT(before, 0.05f);
}

TEST(AudioOut, AFileThatCannotBeWrittenStopsTheRunWithAMessage) {
    app::Options options;
    options.headless = true;
    options.audioOutPath = "/nonexistent-dir/m.wav";
    const TempDir dir;
    options.prefsPath = (dir.path / "p.db").string();
    app::GameSession session(options);
    EXPECT_NE(session.error().find("/nonexistent-dir/m.wav"), std::string::npos);
}

}  // namespace
