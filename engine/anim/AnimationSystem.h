#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

// A component that poses objects from clips as time passes (Animation, Animator).
class AnimationDriver : public Component {
  public:
    ~AnimationDriver() override;
    // Runs on real time, unaffected by the time scale (for screens shown during a pause).
    bool useUnscaledTime = false;

    // Called once a frame while the component is active and enabled, with the frame's game or
    // real seconds as chosen above.
    virtual void Advance(float deltaTime) = 0;

    void OnRegister() override { Track(); }

  protected:
    // Joins the scene's animation system; harmless when already in.
    void Track();

  private:
    bool tracked = false;
};

// Advances every clip player and animator at the end of the frame: after the frame steps and
// the timed sequences, so a clip's pose wins over a pose that game code set in the same frame
// while the clip plays, and a clip stopped in the frame leaves the pose that code set.
class AnimationSystem : public SceneSystem {
  public:
    explicit AnimationSystem(Scene& scene) : scene(scene) {}

    void Add(AnimationDriver& driver);
    void Remove(const AnimationDriver& driver);
    void EndFrame() override;

  private:
    Scene& scene;
    std::vector<AnimationDriver*> drivers;
};

}  // namespace engine
