/*
 * Steps a scene in frames of a sixtieth of a second and counts live particles to check bursts,
 * steady emission, stopping, restarting, the cap and pausing. Each test sets the emitter's fields,
 * calls Play() and then lets scene time alone move it on. Frame counts therefore stand for
 * durations: 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

struct ParticleFixture : ::testing::Test {
    Scene scene;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        ps = &scene.CreateObject("Confetti").AddComponent<ParticleSystem>();
        scene.Start();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(ParticleFixture, OneShotBurstLivesForItsLifetimeThenEnds) {
    ps->looping = false;
    ps->duration = 0.5f;
    ps->startLifetime = 1;
    ps->emissionRate = 0;
    ps->burstCount = 40;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // The burst comes out inside Play(), before a single frame is stepped.
    EXPECT_EQ(ps->particleCount(), 40);
    Frames(30);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 40);
    // With the 30 frames before, this makes 61, just over the one second each particle lives.
    Frames(31);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleFixture, StopEndsEmissionAtOnceButParticlesLiveOn) {
    ps->startLifetime = 0.5f;
    ps->emissionRate = 60;
    ps->Play();
    Frames(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);  // half a second of emission alive
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // A quarter of a second is half the lifetime, so the older 15 of about 30 particles are gone.
    Frames(15);
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    Frames(16);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleFixture, PlayRestartsTheEmissionWithAFreshBurst) {
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    ps->emissionRate = 0;
    ps->burstCount = 10;
    ps->Play();
    // After 40 frames the burst is dead but the one-second cycle is not over, so Play() has to
    // rewind a running emitter.
    Frames(40);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FLOAT_EQ(ps->time(), 0);
}

TEST_F(ParticleFixture, LoopingBurstsRepeatEveryCycleUpToTheCap) {
    ps->duration = 0.25f;
    ps->startLifetime = 1;
    ps->emissionRate = 0;
    ps->burstCount = 30;
    ps->maxParticles = 100;
    ps->Play();
    Frames(16);  // bursts at 0 and 0.25
    EXPECT_EQ(ps->particleCount(), 60);
    Frames(60);  // four or more bursts alive, capped
    // At 76 frames, about 1.27 s, the bursts from 0.5, 0.75, 1 and 1.25 would make 120 without the
    // cap.
    EXPECT_EQ(ps->particleCount(), 100);
}

TEST_F(ParticleFixture, PausedGameFreezesTheEmitter) {
    ps->looping = false;
    ps->duration = 0.1f;
    ps->startLifetime = 0.2f;
    ps->burstCount = 5;
    ps->Play();
    scene.time.timeScale = 0;
    // Two seconds of frames pass, ten times the lifetime, but scaled time stands still.
    Frames(120);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
}

}  // namespace
