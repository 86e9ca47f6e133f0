#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An emitter of short-lived particles (a ball's trail, confetti). It keeps only its emission
// timeline, not the particles: headless, the count of live particles is worked out from the
// settings when asked, and a renderer draws them from the same settings.
//
// Particles are emitted at emissionRate per second and, at the start of every cycle of
// duration seconds, in a burst of burstCount; each lives startLifetime seconds. Stop ends the
// emission at once; the particles already out live on. The count follows the latest Play only.
class ParticleSystem : public Component {
  public:
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    float emissionRate = 10;  // particles per second
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 1000;
    // Plays when the scene starts or the object becomes active.
    bool playOnAwake = false;
    // Runs on real time, unaffected by the time scale.
    bool useUnscaledTime = false;

    // Starts the emission from its beginning, with a fresh burst; particles already out stay.
    void Play();
    // Ends the emission; the live particles fade out over their lifetime.
    void Stop();
    // Removes every live particle.
    void Clear();

    // Played and not stopped, and still emitting or with particles alive.
    bool isPlaying() const;
    bool isEmitting() const;
    // Any particle still alive.
    bool IsAlive() const { return particleCount() > 0; }
    // Particles alive now, at most maxParticles.
    int particleCount() const;
    // Seconds since the last Play.
    float time() const;

    void OnWire() override;
    void OnActivate() override;

  private:
    double Now() const;
    double EmissionEnd() const;

    bool played = false;
    bool stopped = false;
    double startTime = 0;
    double stopTime = 0;
    // Particles born up to this moment were cleared.
    double clearedAt = 0;
};

}  // namespace engine
