#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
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
    // Poses this object's tree as the clip has it at time (clip seconds). Where each track
    // lands is found on the clip's first use and kept (see ClipBinding).
    void Pose(const AnimationClip& clip, float time);

  private:
    bool tracked = false;
    // One per clip this driver has posed; a figure plays a handful.
    std::vector<ClipBinding> bindings;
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
