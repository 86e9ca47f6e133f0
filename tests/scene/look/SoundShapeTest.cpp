#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "game/My_Scripts/SFXManager.h"
#include "scene/look/LookAssets.h"
#include "scene/look/Sounds.h"

namespace {

using scene::look::SynthesizeSound;

// The shape of a sound as a listener hears it: how fast it starts, how long it lasts, where
// its energy sits in frequency and how noise-like it is.
struct Shape {
    float peak = 0;
    float attack = 0;    // seconds from the start to 90% of the loudest moment
    float duration = 0;  // seconds until it stays 40 dB under its loudest moment
    float centroid = 0;  // Hz, the spectrum's centre of mass
    float flatness = 0;  // 0 a pure tone .. 1 white noise
    float lowShare = 0;  // share of the energy under 400 Hz
};

// Loudness every 5 ms (RMS).
std::vector<float> Envelope(const engine::AudioClip& c) {
    const size_t hop = static_cast<size_t>(c.sampleRate / 200);
    std::vector<float> e;
    for (size_t i = 0; i + hop <= c.frames(); i += hop) {
        double sum = 0;
        for (size_t k = i; k < i + hop; ++k) sum += c.Sample(k) * c.Sample(k);
        e.push_back(static_cast<float>(std::sqrt(sum / hop)));
    }
    return e;
}

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> x(1);
            for (size_t k = 0; k < len / 2; ++k, x *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * x;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power spectrum summed over Hann-windowed frames of 4096 samples.
std::vector<double> Spectrum(const engine::AudioClip& c) {
    const size_t n = 4096;
    std::vector<double> power(n / 2, 0);
    std::vector<float> s = c.Samples();
    if (s.size() < n) s.resize(n, 0);
    for (size_t start = 0; start + n <= s.size(); start += n / 2) {
        std::vector<std::complex<double>> a(n);
        for (size_t i = 0; i < n; ++i)
            a[i] = s[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1)));
        Fft(a);
        for (size_t k = 0; k < n / 2; ++k) power[k] += std::norm(a[k]);
    }
    return power;
}

Shape Measure(const engine::AudioClip& c) {
    Shape sh;
    for (const float x : c.Samples()) sh.peak = std::max(sh.peak, std::fabs(x));
    const std::vector<float> e = Envelope(c);
    const float loudest = *std::max_element(e.begin(), e.end());
    const auto top = std::find_if(e.begin(), e.end(), [&](float v) { return v >= 0.9f * loudest; });
    sh.attack = static_cast<float>(top - e.begin()) * 0.005f;
    size_t last = 0;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i] > loudest * 0.01f) last = i;
    sh.duration = static_cast<float>(last + 1) * 0.005f;

    const std::vector<double> p = Spectrum(c);
    const double binHz = static_cast<double>(c.sampleRate) / 4096;
    double total = 0, weighted = 0, low = 0, logSum = 0;
    int bins = 0;
    for (size_t k = 1; k < p.size(); ++k) {
        const double hz = k * binHz;
        total += p[k];
        weighted += p[k] * hz;
        if (hz < 400) low += p[k];
        // Flatness over the band where these sounds live.
        if (hz >= 200 && hz <= 8000) {
            logSum += std::log(p[k] + 1e-20);
            ++bins;
        }
    }
    double bandMean = 0;
    for (size_t k = 1; k < p.size(); ++k)
        if (k * binHz >= 200 && k * binHz <= 8000) bandMean += p[k];
    bandMean /= std::max(1, bins);
    sh.centroid = static_cast<float>(weighted / std::max(total, 1e-20));
    sh.flatness =
        static_cast<float>(std::exp(logSum / std::max(1, bins)) / std::max(bandMean, 1e-20));
    sh.lowShare = static_cast<float>(low / std::max(total, 1e-20));
    return sh;
}

// With CREASE_SOUND_DIR set, every sound is also written there as a WAV, to listen to or to
// look at with sox ("sox X.wav -n spectrogram").
void MaybeWrite(const engine::AudioClip& c) {
    const char* dir = std::getenv("CREASE_SOUND_DIR");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    scene::look::WriteWav(c, (std::filesystem::path(dir) / (c.name + ".wav")).string());
}

TEST(SoundShape, EverySoundIsAudibleCleanAndAsLongAsItsSilentStandIn) {
    for (const std::string& name : scene::look::SoundNames()) {
        SCOPED_TRACE(name);
        const engine::AudioClip c = SynthesizeSound(name);
        MaybeWrite(c);
        ASSERT_TRUE(c.HasSamples());
        const Shape s = Measure(c);
        EXPECT_GE(s.peak, 0.25f);
        EXPECT_LE(s.peak, 0.95f);  // headroom: several play at once
        for (const float x : c.Samples()) ASSERT_TRUE(std::isfinite(x));
    }
}

struct Expect {
    const char* name;
    float maxAttack;
    float minDuration, maxDuration;
    float minCentroid, maxCentroid;
};

// Knocks start at once and die fast; a bat's crack is brighter than the ball's thud on the
// pitch; the release and the swing are a short rush of air.
TEST(SoundShape, HitsAndKnocksAreShortWithFastAttacks) {
    const Expect table[] = {
        {"BatHit_01", 0.006f, 0.05f, 0.3f, 900, 6000},
        {"BatHit_02", 0.006f, 0.05f, 0.3f, 900, 6000},
        {"BatHit_03", 0.006f, 0.05f, 0.3f, 900, 6000},
        {"BallBounce_01", 0.01f, 0.04f, 0.22f, 100, 900},
        {"BallBounce_02", 0.01f, 0.04f, 0.22f, 100, 900},
        {"BallCatch_01", 0.01f, 0.03f, 0.18f, 500, 3000},
        {"BallCatch_02", 0.01f, 0.03f, 0.18f, 500, 3000},
        {"ButtonClick", 0.006f, 0.01f, 0.07f, 1200, 5000},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        const Shape s = Measure(SynthesizeSound(e.name));
        EXPECT_LE(s.attack, e.maxAttack);
        EXPECT_GE(s.duration, e.minDuration);
        EXPECT_LE(s.duration, e.maxDuration);
        EXPECT_GE(s.centroid, e.minCentroid);
        EXPECT_LE(s.centroid, e.maxCentroid);
    }
    EXPECT_GT(Measure(SynthesizeSound("BatHit_01")).centroid,
              2 * Measure(SynthesizeSound("BallBounce_01")).centroid);
    EXPECT_GT(Measure(SynthesizeSound("BallBounce_01")).lowShare, 0.3f);
}

TEST(SoundShape, SwingAndReleaseSwellAndFadeLikeMovingAir) {
    for (const char* name : {"BatSwing", "Bowling_01", "Bowling_02"}) {
        SCOPED_TRACE(name);
        const Shape s = Measure(SynthesizeSound(name));
        EXPECT_GE(s.duration, 0.25f);
        EXPECT_LE(s.duration, 0.6f);
        EXPECT_GT(s.flatness, 0.05f);  // air, not a tone
    }
    // The swing builds up rather than striking.
    EXPECT_GE(Measure(SynthesizeSound("BatSwing")).attack, 0.06f);
}

// Applause is thousands of claps: broadband, long, fading out.
TEST(SoundShape, ApplauseIsBroadbandAndLong) {
    for (const char* name : {"Applause_01", "Applause_02"}) {
        SCOPED_TRACE(name);
        const engine::AudioClip c = SynthesizeSound(name);
        const Shape s = Measure(c);
        EXPECT_GE(s.duration, 3.0f);
        EXPECT_GT(s.flatness, 0.25f);
        EXPECT_GT(s.centroid, 800);
        // Much louder in its first seconds than in its last half second.
        const std::vector<float> e = Envelope(c);
        auto mean = [](auto from, auto to) {
            double sum = 0;
            for (auto it = from; it != to; ++it) sum += *it * *it;
            return std::sqrt(sum / static_cast<double>(to - from));
        };
        EXPECT_GT(mean(e.begin() + 40, e.begin() + 300), 4 * mean(e.end() - 100, e.end()));
    }
}

// The crowd's voices: pitched (far from noise), low-centred, seconds long; the groan sinks and
// the "wow" rises.
TEST(SoundShape, CrowdVoicesAreLongAndPitchedAndMoveTheRightWay) {
    auto centroidOf = [](const engine::AudioClip& c, float from, float to) {
        const std::vector<float> all = c.Samples();
        engine::AudioClip part(
            c.name, c.sampleRate,
            std::vector<float>(all.begin() + static_cast<long>(from * c.sampleRate),
                               all.begin() + static_cast<long>(to * c.sampleRate)));
        return Measure(part).centroid;
    };
    for (const char* name : {"CrowdOhh_01", "CrowdOhh_02", "CrowdWow"}) {
        SCOPED_TRACE(name);
        const Shape s = Measure(SynthesizeSound(name));
        EXPECT_GE(s.duration, 1.3f);
        EXPECT_LT(s.flatness, 0.25f);
        EXPECT_LT(s.centroid, 1500);
    }
    const engine::AudioClip ohh = SynthesizeSound("CrowdOhh_01");
    EXPECT_GT(centroidOf(ohh, 0.2f, 0.6f), centroidOf(ohh, 1.2f, 1.6f));
    const engine::AudioClip wow = SynthesizeSound("CrowdWow");
    EXPECT_LT(centroidOf(wow, 0.0f, 0.2f), centroidOf(wow, 0.5f, 0.9f));
}

TEST(SoundShape, ConfettiPopsThenCrackles) {
    const engine::AudioClip c = SynthesizeSound("Confetti");
    const Shape s = Measure(c);
    EXPECT_LE(s.attack, 0.01f);
    EXPECT_GE(s.duration, 0.8f);
    EXPECT_GT(s.centroid, 2500);
}

// The music loops: its end runs into its start without a jump, and it keeps a beat.
TEST(SoundShape, MenuMusicLoopsWithoutASeam) {
    const engine::AudioClip m = SynthesizeSound("MenuMusic");
    EXPECT_GE(m.length(), 6.0f);
    const float jump = std::fabs(m.Sample(0) - m.Sample(m.frames() - 1));
    float typicalStep = 0;
    for (size_t i = 1; i < m.frames(); ++i)
        typicalStep = std::max(typicalStep, std::fabs(m.Sample(i) - m.Sample(i - 1)));
    EXPECT_LT(jump, typicalStep);
    // Loud and quiet moments come round every beat (the kick and the snare).
    const std::vector<float> e = Envelope(m);
    const float loudest = *std::max_element(e.begin(), e.end());
    const auto quiet =
        std::count_if(e.begin(), e.end(), [&](float v) { return v < 0.5f * loudest; });
    EXPECT_GT(quiet, static_cast<long>(e.size() / 5));
}

TEST(SoundShape, HeadlessScenesGetSilencesOfTheSameLengths) {
    engine::Scene scene;
    scene::look::PrepareLook(scene, {false});
    const scene::look::GameSounds& g = scene::look::PrepareSounds(scene);
    ASSERT_EQ(g.batHits.size(), 3u);
    EXPECT_FALSE(g.batHits[0]->HasSamples());
    EXPECT_FLOAT_EQ(g.batHits[0]->length(), SynthesizeSound("BatHit_01").length());
    EXPECT_FLOAT_EQ(g.applause[1]->length(), SynthesizeSound("Applause_02").length());
}

TEST(SoundShape, TheSoundServiceGetsEveryArrayAndKeepsWhatTheSceneGaveIt) {
    engine::Scene scene;
    scene::look::PrepareLook(scene, {false});
    auto& sfx = scene.CreateObject("SFXManager").AddComponent<game::SFXManager>();
    const engine::AudioClip own = engine::AudioClip::Silent("OwnSwing", 0.2f);
    sfx.batSwingSound = &own;
    scene::look::AssignSounds(scene, scene::look::PrepareSounds(scene));
    for (const auto* clips : {&sfx.batHitSounds, &sfx.catchSounds, &sfx.bounceSounds,
                              &sfx.bowlingSounds, &sfx.ohhSounds, &sfx.appaluseSounds})
        EXPECT_GE(clips->size(), 3u);
    EXPECT_EQ(sfx.batSwingSound, &own);
    ASSERT_NE(sfx.wowSound, nullptr);
    ASSERT_NE(sfx.buttonSound, nullptr);
    ASSERT_NE(sfx.conffettiSound, nullptr);
    EXPECT_EQ(sfx.conffettiSound->name, "Confetti");
}

// The crowd's murmur loops without a seam and rises and falls: its loudness over half-second
// stretches swings well beyond a steady hiss's, and its sound sits where voices do.
TEST(SoundShape, TheMurmurLoopsAndRisesAndFalls) {
    const engine::AudioClip m = SynthesizeSound("MatchAmbience");
    EXPECT_GE(m.length(), 4.0f);
    float largestStep = 0;
    for (size_t i = 1; i < m.frames(); ++i)
        largestStep = std::max(largestStep, std::fabs(m.Sample(i) - m.Sample(i - 1)));
    EXPECT_LT(std::fabs(m.Sample(0) - m.Sample(m.frames() - 1)), largestStep);
    const std::vector<float> e = Envelope(m);
    std::vector<float> halves;
    for (size_t i = 0; i + 100 <= e.size(); i += 100) {
        float sum = 0;
        for (size_t k = i; k < i + 100; ++k) sum += e[k];
        halves.push_back(sum / 100);
    }
    ASSERT_GE(halves.size(), 8u);
    const auto [lo, hi] = std::minmax_element(halves.begin(), halves.end());
    EXPECT_GT(*hi, 1.4f * *lo);
    const Shape shape = Measure(m);
    EXPECT_GT(shape.centroid, 200);
    EXPECT_LT(shape.centroid, 1500);
}

// Each event's takes are different recordings, not copies: every pair differs audibly.
TEST(SoundShape, EveryEventHasThreeOrMoreDistinctTakes) {
    engine::Scene scene;
    scene::look::PrepareLook(scene, {false, true});
    const scene::look::GameSounds& g = scene::look::PrepareSounds(scene);
    const std::vector<const engine::AudioClip*>* events[] = {&g.batHits, &g.bounces, &g.catches,
                                                             &g.bowling, &g.groans,  &g.applause};
    for (const auto* takes : events) {
        ASSERT_GE(takes->size(), 3u);
        for (size_t a = 0; a < takes->size(); ++a) {
            ASSERT_TRUE((*takes)[a]->HasSamples()) << (*takes)[a]->name;
            for (size_t b = a + 1; b < takes->size(); ++b) {
                const std::vector<float> x = (*takes)[a]->Samples();
                const std::vector<float> y = (*takes)[b]->Samples();
                double diff = 0, energy = 0;
                for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
                    diff += (x[i] - y[i]) * (x[i] - y[i]);
                    energy += x[i] * x[i];
                }
                EXPECT_GT(diff, 0.1 * energy) << (*takes)[a]->name << " vs " << (*takes)[b]->name;
            }
        }
    }
    // The music service gets the menu music and the crowd's murmur.
    EXPECT_EQ(g.menuMusic->name, "MenuMusic");
    EXPECT_EQ(g.matchAmbience->name, "MatchAmbience");
}

}  // namespace
