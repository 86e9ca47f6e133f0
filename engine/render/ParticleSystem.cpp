/*
 * Works out emission and the number of live particles from the clock alone, with no per-particle
 * state. Play, Stop and Clear merely record times, and the queries compare these with Now, so a
 * query changes nothing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

double ParticleSystem::Now() const {
    const Time& t = scene().time;
    return useUnscaledTime ? t.realtimeSinceStartup : t.time;
}

double ParticleSystem::EmissionEnd() const {
    double end = looping ? std::numeric_limits<double>::infinity() : startTime + duration;
    if (stopped) end = std::min(end, stopTime);
    return end;
}

void ParticleSystem::Play() {
    played = true;
    stopped = false;
    startTime = Now();
    // Minus infinity means nothing has been cleared, so it never wins the max in particleCount.
    clearedAt = -std::numeric_limits<double>::infinity();
}

void ParticleSystem::Stop() {
    if (!played || stopped) return;
    // Stopping after a one-shot emission has run out keeps its natural end rather than moving it
    // later.
    stopTime = std::min(Now(), EmissionEnd());
    stopped = true;
}

void ParticleSystem::Clear() {
    clearedAt = Now();
}

bool ParticleSystem::isEmitting() const {
    return played && Now() < EmissionEnd();
}

bool ParticleSystem::isPlaying() const {
    if (!played || stopped) return false;
    return isEmitting() || particleCount() > 0;
}

float ParticleSystem::time() const {
    return played ? static_cast<float>(Now() - startTime) : 0.0f;
}

int ParticleSystem::particleCount() const {
    if (!played) return 0;
    const double now = Now();
    const double end = EmissionEnd();
    // Live particles were born after this moment: looping from 0 with lifetime 2 and rate 10, at
    // time 5 it is 3, which gives (5 - 3) * 10 = 20.
    const double bornAfter = std::max({now - startLifetime, startTime, clearedAt});
    double count = std::max(0.0, std::min(now, end) - bornAfter) * std::max(0.0f, emissionRate);
    if (burstCount > 0) {
        // Bursts fire at startTime + k * duration: the first on Play, the later ones while a
        // looping emission goes on. The live ones fired after `after`.
        const double after = std::max(now - startLifetime, clearedAt);
        double bursts = startTime > after ? 1 : 0;
        if (looping && duration > 0) {
            // In that example with duration 1, the bursts at 4 and 5 are alive: kLo = 3 + 1 and
            // kHi = 5. The first burst, k = 0, is counted above.
            const double kLo = std::max(1.0, std::floor((after - startTime) / duration) + 1);
            double kHi = std::floor((now - startTime) / duration);
            if (std::isfinite(end))
                kHi = std::min(kHi, std::ceil((end - startTime) / duration) - 1);
            if (kHi >= kLo) bursts += kHi - kLo + 1;
        }
        count += bursts * burstCount;
    }
    // Capped before the cast, so a huge count cannot overflow the int.
    return static_cast<int>(std::min<double>(std::floor(count), std::max(0, maxParticles)));
}

void ParticleSystem::OnWire() {
    if (playOnAwake && gameObject().activeInHierarchy()) Play();
}

void ParticleSystem::OnActivate() {
    if (playOnAwake) Play();
}

}  // namespace engine
