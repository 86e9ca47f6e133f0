/*
 * Plays clips through AudioSource components and checks how long they sound, how they mix and what
 * reaches an output. Each sounding clip or one-shot is a voice in the scene's AudioMixer, and the
 * source reports playing while it has one. Scene steps normally move the voices on, so lengths are
 * counted in frames of a sixtieth of a second. With devicePulls set, only MixInto moves them.
 * Sources are given clips by address, so each test keeps its clips alive while they sound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

AudioClip Constant(std::string name, float seconds, float level, int rate = 48000) {
    return AudioClip(std::move(name), rate,
                     std::vector<float>(static_cast<size_t>(seconds * rate), level));
}

// Counts the frames the scene keeps sounding for.
int FramesUntilSilent(Scene& scene, const AudioSource& source, int limit = 1000) {
    // The limit ends the count for a looping clip, which would otherwise never fall silent. A
    // result equal to the limit therefore usually means the source was still sounding.
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
        scene.Step(kFrame);
        ++frames;
    }
    return frames;
}

// The source is made in SetUp, before the scene starts. The two clips differ in sample rate as
// well as length, so durations must come out right whatever rate a clip has.
struct SourceFixture : ::testing::Test {
    Scene scene;
    AudioSource* source = nullptr;
    AudioClip half = Constant("half", 0.5f, 0.25f, 44100);
    AudioClip quarter = Constant("quarter", 0.25f, 0.25f);
    void SetUp() override {
        source = &scene.CreateObject("SFXManager").AddComponent<AudioSource>();
        scene.Start();
    }
};

TEST_F(SourceFixture, ClipSoundsForItsLengthInFrames) {
    source->clip = &half;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 0.5 s at 60 frames a second is 30 steps.
    EXPECT_EQ(FramesUntilSilent(scene, *source), 30);
}

TEST_F(SourceFixture, LoopingClipSoundsUntilStopped) {
    source->clip = &quarter;
    source->loop = true;
    source->Play();
    EXPECT_EQ(FramesUntilSilent(scene, *source, 200), 200);
    // Thirteen whole rounds take 3.25 s, which leaves about 0.083 s into the fourteenth.
    EXPECT_NEAR(source->time(), 200.0 / 60 - 13 * 0.25, 1e-3);  // 3.333 s into a 0.25 s loop
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceFixture, OneShotsOverlapAndTheLongestDecides) {
    source->PlayOneShot(&quarter);
    // The quarter-second clip lasts 15 frames and the half-second one 30. The second starts at
    // frame 5, so at frame 20 the first is over and the second has 15 frames left.
    for (int i = 0; i < 5; ++i) scene.Step(kFrame);
    source->PlayOneShot(&half);
    EXPECT_EQ(scene.System<AudioMixer>().voiceCount(), 2);
    for (int i = 0; i < 15; ++i) scene.Step(kFrame);
    EXPECT_EQ(scene.System<AudioMixer>().voiceCount(), 1);  // the first has ended
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(scene, *source), 15);
}

TEST_F(SourceFixture, StopSilencesTheClipAndEveryOneShotAtOnce) {
    source->clip = &half;
    source->Play();
    source->PlayOneShot(&half);
    source->PlayOneShot(&quarter);
    scene.Step(kFrame);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Counted without another step: Stop removes the voices itself rather than leaving them for
    // the next frame.
    EXPECT_EQ(scene.System<AudioMixer>().voiceCount(), 0);
}

TEST_F(SourceFixture, PlayRestartsTheClipButLeavesOneShots) {
    source->clip = &half;
    source->Play();
    source->PlayOneShot(&quarter);
    for (int i = 0; i < 6; ++i) scene.Step(kFrame);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    // The one-shot is 6 frames into its 15, and the restarted clip takes the place of its old
    // voice; a third voice would mean the old one still sounded.
    EXPECT_EQ(scene.System<AudioMixer>().voiceCount(), 2);
}

TEST_F(SourceFixture, RealTimeSoundIgnoresTheTimeScaleAndGameTimeSoundFollowsIt) {
    scene.time.timeScale = 0;
    source->PlayOneShot(&quarter);
    EXPECT_EQ(FramesUntilSilent(scene, *source), 15);

    source->useGameTime = true;
    source->PlayOneShot(&quarter);
    // Sixty frames are four times the clip's length, yet at time scale 0 none of it is used up.
    // All 15 frames remain once the scale is back at 1.
    for (int i = 0; i < 60; ++i) scene.Step(kFrame);
    EXPECT_TRUE(source->isPlaying());
    scene.time.timeScale = 1;
    EXPECT_EQ(FramesUntilSilent(scene, *source), 15);
}

TEST_F(SourceFixture, InactiveSourceFallsSilentAndCannotPlay) {
    source->PlayOneShot(&half);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->clip = &half;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Error));
}

TEST_F(SourceFixture, MissingOrEmptyClipsPlayNothing) {
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot", LogLevel::Error));
    source->Play();  // no clip set
    AudioClip empty("empty", 44100, {});
    source->PlayOneShot(&empty);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceFixture, DestroyedSourceTakesItsVoicesWithIt) {
    // A looping clip never ends by itself, so only the destruction can bring the voice count to 0.
    source->loop = true;
    source->clip = &half;
    source->Play();
    scene.Destroy(source->gameObject());
    scene.Step(kFrame);
    EXPECT_EQ(scene.System<AudioMixer>().voiceCount(), 0);
    scene.Step(kFrame);  // a dangling voice would be read here
}

// Clips keep 16-bit steps: as fine as the output, with what lies past full scale clipped and
// what is not a number silenced, so a bad synthesis cannot poison the mix.
TEST(AudioClipLength, SamplesKeepSixteenBitStepsAndStayWithinFullScale) {
    const AudioClip clip("steps", 48000, {0.25f, -0.5f, 1.5f, -2.0f, std::nanf(""), 1e-6f});
    ASSERT_EQ(clip.frames(), 6u);
    // Rounding to the nearest step is off by at most half a step, which is the tolerance here.
    EXPECT_NEAR(clip.Sample(0), 0.25f, 0.5f / AudioClip::kFullScale);
    EXPECT_NEAR(clip.Sample(1), -0.5f, 0.5f / AudioClip::kFullScale);
    EXPECT_EQ(clip.Sample(2), 32767 / AudioClip::kFullScale);
    EXPECT_EQ(clip.Sample(3), -1.0f);
    EXPECT_EQ(clip.Sample(4), 0.0f);
    // 1e-6 is far less than half a step and rounds to zero. Index 6, one past the end, also reads
    // as silence.
    EXPECT_EQ(clip.Sample(5), 0.0f);
    EXPECT_EQ(clip.Sample(6), 0.0f);
    // Halfway between two samples gives their mean, here about -0.125.
    EXPECT_NEAR(clip.SampleAt(0.5), (clip.Sample(0) + clip.Sample(1)) / 2, 1e-6f);
    EXPECT_EQ(clip.Samples().size(), 6u);
}

TEST(AudioClipLength, SilentClipsKeepTimeWithoutSamples) {
    const AudioClip music = AudioClip::Silent("menuBgm", 120, 44100);
    EXPECT_FALSE(music.HasSamples());
    // The length is kept as a frame count, 5,292,000 here, with no samples stored behind it.
    EXPECT_EQ(music.frames(), 120u * 44100u);
    EXPECT_FLOAT_EQ(music.length(), 120);
    EXPECT_FLOAT_EQ(Constant("c", 0.5f, 1, 22050).length(), 0.5f);
}

// Collects what the mixer submits.
class Recorder : public AudioOutput {
  public:
    int sampleRate() const override { return 48000; }
    void Submit(const float* stereo, int frames) override {
        chunks.push_back(frames);
        // Frames are interleaved left and right, so a chunk holds twice as many floats as frames.
        samples.insert(samples.end(), stereo, stereo + 2 * frames);
    }
    std::vector<int> chunks;
    std::vector<float> samples;
};

TEST(AudioMixing, VoicesAreSummedWithTheirVolumesIntoBothChannels) {
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<AudioSource>();
    auto& b = scene.CreateObject("b").AddComponent<AudioSource>();
    const AudioClip loud = Constant("loud", 1, 0.5f);
    const AudioClip soft = Constant("soft", 1, 0.25f);
    // The source's volume scales its one-shots too, on top of the volume given to PlayOneShot.
    a.volume = 0.5f;
    a.PlayOneShot(&loud);
    a.PlayOneShot(&soft, 2);
    b.PlayOneShot(&soft);
    std::vector<float> out(16, 0.0f);
    scene.System<AudioMixer>().MixInto(out.data(), 8);
    // 0.5 * 0.5 + 0.5 * 2 * 0.25 + 0.25
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.75f);
}

TEST(AudioMixing, ClipsAtOtherRatesAreResampled) {
    Scene scene;
    auto& source = scene.CreateObject("s").AddComponent<AudioSource>();
    // At half the mixer's rate each sample spans two output frames, with the odd ones halfway
    // between neighbours. After the last sample the sound slopes to zero, giving -0.25 at frame 7,
    // and the clip is over at frame 8.
    const AudioClip ramp("ramp", 24000, {0.0f, 0.5f, 0.0f, -0.5f});
    source.PlayOneShot(&ramp);
    std::vector<float> out(20, 0.0f);
    scene.System<AudioMixer>().MixInto(out.data(), 10);
    const float expectedLeft[] = {0, 0.25f, 0.5f, 0.25f, 0, -0.25f, -0.5f, -0.25f, 0, 0};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(out[2 * i], expectedLeft[i]);
        EXPECT_FLOAT_EQ(out[2 * i + 1], expectedLeft[i]);
    }
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioMixing, OutputReceivesEachFramesShareOfSound) {
    Scene scene;
    Recorder recorder;
    scene.System<AudioMixer>().SetOutput(&recorder);
    auto& source = scene.CreateObject("s").AddComponent<AudioSource>();
    const AudioClip tone = Constant("tone", 0.02f, 0.5f);  // 960 frames
    source.PlayOneShot(&tone);
    scene.Step(kFrame);
    scene.Step(kFrame);
    // 48000 / 60 gives 800 frames a step, so the 960-frame tone ends 160 frames into the second
    // chunk.
    EXPECT_EQ(recorder.chunks, (std::vector<int>{800, 800}));
    ASSERT_EQ(recorder.samples.size(), 3200u);
    EXPECT_FLOAT_EQ(recorder.samples[2 * 959], 0.5f);
    EXPECT_FLOAT_EQ(recorder.samples[2 * 960], 0);
    // The recorder is destroyed before the scene, so the mixer must let go of it first.
    scene.System<AudioMixer>().SetOutput(nullptr);
}

TEST(AudioMixing, PullingDeviceAloneMovesTheVoicesOn) {
    Scene scene;
    auto& mixer = scene.System<AudioMixer>();
    mixer.devicePulls = true;
    auto& source = scene.CreateObject("s").AddComponent<AudioSource>();
    const AudioClip tone = Constant("tone", 0.02f, 0.5f);  // 960 frames
    source.PlayOneShot(&tone);
    // Ten steps last about 0.17 s, far longer than the 0.02 s tone, which would have ended had
    // they moved it.
    for (int i = 0; i < 10; ++i) scene.Step(kFrame);
    EXPECT_TRUE(source.isPlaying());
    std::vector<float> out(2 * 960, 0.0f);
    mixer.MixInto(out.data(), 960);
    EXPECT_FLOAT_EQ(out.front(), 0.5f);  // from the start: the frames did not move it
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
