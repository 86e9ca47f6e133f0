// What the mixer sends out when the game plays its sounds: the effects on top of each other,
// the applause a three cuts short, and the music and the crowd's murmur crossfading.
#include <gtest/gtest.h>

#include <cmath>

#include "BallFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/My_Scripts/BGMManager.h"
#include "tests/support/MixCapture.h"

namespace game::test {
namespace {

using engine::test::Amplitude;
using engine::test::MixCapture;
using engine::test::Peak;
using engine::test::Tone;

TEST(EffectsMix, TwoEventsInOneFrameBothSoundInFull) {
    const engine::AudioClip bounce = Tone("Bounce", 300, 0.25f, 0.3f);
    const engine::AudioClip hit = Tone("Hit", 2400, 0.35f, 0.3f);
    GameFixture f;
    MixCapture mix;
    f.scene.System<engine::AudioMixer>().SetRecorder(&mix);
    f.sfxManager->bounceSounds = {&bounce};
    f.sfxManager->batHitSounds = {&hit};
    f.Frames(1);
    // The first bounce and the bat contact in one frame.
    f.sfxManager->PlayRandomBounceSounds();
    f.sfxManager->PlayRandomHitSounds();
    f.Frames(20);
    const std::vector<float> heard = mix.Frames(1, 12);
    ASSERT_EQ(heard.size(), 12u * 800);
    float worst = 0;
    for (size_t i = 0; i < heard.size(); ++i)
        worst = std::max(worst, std::fabs(heard[i] - bounce.Sample(i) - hit.Sample(i)));
    EXPECT_LT(worst, 1e-5f);
    // After the bounce's end only the hit goes on.
    const std::vector<float> later = mix.Frames(17, 3);
    EXPECT_NEAR(Amplitude(later, 2400), 0.3f, 0.01f);
    EXPECT_LT(Amplitude(later, 300), 0.01f);
}

TEST(EffectsMix, AThreeCutsTheApplauseBegunAtTheThirdLayer) {
    const engine::AudioClip applause = Tone("Applause", 600, 6, 0.4f);
    BallFixture f(3);
    f.AcceptChallenge({.over = 3, .runs = 40, .wicketsInHand = 8, .target = 150});
    f.HoldDeliveries();
    MixCapture mix;
    f.scene.System<engine::AudioMixer>().SetRecorder(&mix);
    f.sfxManager->appaluseSounds = {&applause};
    f.FloatBall({0, 20, -30}, {0, 0, 0});
    f.StartRunDecision(3, 2);
    // The ball crosses the third run zone.
    f.sfxManager->PlayRandomappaluseSounds();
    f.Seconds(3.9);
    EXPECT_NEAR(Amplitude(mix.Frames(-6, 6), 600), 0.4f, 0.02f);
    f.Seconds(0.2);
    ASSERT_EQ(f.RunText(0), "3");
    EXPECT_EQ(Peak(mix.Frames(-3, 3)), 0.0f);
}

// The music service with two tones for its clips, so each can be told apart in the mix.
struct MusicScene {
    static constexpr float kMenuHz = 440, kCrowdHz = 1000;
    engine::AudioClip menu = Tone("MenuMusic", kMenuHz, 2, 0.5f);
    engine::AudioClip crowd = Tone("MatchAmbience", kCrowdHz, 3, 0.5f);
    engine::Scene scene{1};
    BGMManager* bgm = nullptr;
    MixCapture mix;

    MusicScene() {
        auto& o = scene.CreateObject("BGMManager");
        bgm = &o.AddComponent<BGMManager>();
        for (int i = 0; i < 2; ++i) o.AddComponent<engine::AudioSource>().loop = true;
        bgm->menuBgm = &menu;
        bgm->matchAmbience = &crowd;
        scene.System<engine::AudioMixer>().SetRecorder(&mix);
        scene.Start();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) scene.Step(1.0f / 60);
    }
    // Each tone's level over the last tenth of a second.
    float Menu() const { return Amplitude(mix.Frames(-6, 6), kMenuHz); }
    float Crowd() const { return Amplitude(mix.Frames(-6, 6), kCrowdHz); }
};

TEST(MusicMix, TheMenuMusicStartsAtOnceAndLoops) {
    MusicScene m;
    m.bgm->PlayMenuBGM();
    m.Seconds(0.1);
    EXPECT_NEAR(m.Menu(), 0.5f, 0.02f);
    EXPECT_LT(m.Crowd(), 0.01f);
    // Past the clip's end it goes round again.
    m.Seconds(3);
    EXPECT_NEAR(m.Menu(), 0.5f, 0.02f);
    // Shown again (the level-select screen comes back), it goes on where it was.
    const float at = m.bgm->thisAudio->time();
    m.bgm->PlayMenuBGM();
    EXPECT_FLOAT_EQ(m.bgm->thisAudio->time(), at);
}

TEST(MusicMix, TheMatchCrossfadesToTheCrowdAndTheMenusBackToTheMusic) {
    MusicScene m;
    m.bgm->PlayMenuBGM();
    m.Seconds(1);
    m.bgm->PlayMatchAmbience();
    m.Seconds(0.55);
    // Halfway: both are heard, neither at full level.
    EXPECT_GT(m.Menu(), 0.1f);
    EXPECT_LT(m.Menu(), 0.4f);
    EXPECT_GT(m.Crowd(), 0.1f);
    EXPECT_LT(m.Crowd(), 0.4f);
    m.Seconds(0.6);
    EXPECT_LT(m.Menu(), 0.005f);
    EXPECT_NEAR(m.Crowd(), 0.5f, 0.02f);
    EXPECT_FALSE(m.bgm->thisAudio->isPlaying());
    // The murmur loops through a long match.
    m.Seconds(5);
    EXPECT_NEAR(m.Crowd(), 0.5f, 0.02f);

    m.bgm->PlayMenuBGM();
    m.Seconds(1.1);
    EXPECT_NEAR(m.Menu(), 0.5f, 0.02f);
    EXPECT_LT(m.Crowd(), 0.005f);
    EXPECT_FALSE(m.bgm->ambienceAudio->isPlaying());
}

TEST(MusicMix, APausedGameStillFadesAndTheMusicVolumeScalesBoth) {
    MusicScene m;
    m.bgm->SetMusicVolume(0.5f);
    m.bgm->PlayMatchAmbience();
    m.Seconds(0.1);
    // Nothing to fade from: the murmur starts at its level.
    EXPECT_NEAR(m.Crowd(), 0.25f, 0.01f);
    m.scene.time.timeScale = 0;
    m.bgm->PlayMenuBGM();
    m.Seconds(1.1);
    EXPECT_NEAR(m.Menu(), 0.25f, 0.01f);
    EXPECT_LT(m.Crowd(), 0.005f);
}

}  // namespace
}  // namespace game::test
