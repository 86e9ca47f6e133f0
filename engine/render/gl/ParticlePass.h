#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace engine::gl {

class SpriteBatch;
struct SceneView;

// The particles of the scene's particle systems. The systems keep only their emission
// timeline; this pass follows each one frame by frame, births particles where the emitter is
// at their moment of birth (so a trail stays behind a moving ball), moves them and keeps no
// more alive than the system counts.
class ParticlePass {
  public:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birth;  // on the system's clock
        float size;
        Vec4 color;  // linear
        bool burst;
    };

    // Moves every system's particles on to the scene's current moment.
    void Observe(const Scene& scene);
    // Adds every live particle to the batch as camera-facing quads (trail puffs round,
    // bursts as square confetti) and draws them.
    void Draw(const SceneView& view, SpriteBatch& batch);
    void Clear() { emitters.clear(); }
    // Live particles of one system, for tests.
    const std::vector<Particle>* Live(const ParticleSystem& system) const;

  private:
    struct Emitter {
        std::vector<Particle> live;
        double lastPlayTime = 0;  // the system's time() when last seen
        double playStart = 0;     // on the system's clock
        long continuousBorn = 0;  // particles of the emission rate born since the last Play
        long burstsFired = 0;
        Vec3 lastPosition{0, 0, 0};
        bool seen = false;
        std::uint32_t serial = 0;
        double now = 0;
        float lifetime = 1;
    };
    void Advance(const ParticleSystem& system, Emitter& e);

    std::unordered_map<const ParticleSystem*, Emitter> emitters;
};

}  // namespace engine::gl
