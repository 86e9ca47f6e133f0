#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"

namespace engine {

class AnimationClip;

// A clip player: plays one of its clips at a time on its object and the objects below it
// (camera moves, screen slides, banners, small props).
//
// A playing clip poses the tree at the end of every frame while the object is active and the
// component enabled. A one-shot clip stops at its end and leaves its last pose; a looping clip
// goes on until stopped. Stop leaves the pose where it is.
class Animation : public AnimationDriver {
  public:
    // The default clip, played by Play().
    const AnimationClip* clip = nullptr;
    // Plays the default clip when the scene starts and whenever the object becomes active.
    bool playAutomatically = false;
    // Multiplies the passing of time (0 holds the pose).
    float speed = 1;

    // Adds a clip the player can play by name; the first one added becomes the default clip
    // unless one is set.
    void AddClip(const AnimationClip& c);
    // The player's clip of that name, or nullptr.
    const AnimationClip* GetClip(std::string_view name) const;
    const std::vector<const AnimationClip*>& Clips() const { return clips; }

    // Plays the default clip; false (and nothing changes) without one.
    bool Play();
    // Plays the clip of that name from its start. A clip that is already playing goes on
    // without restarting. An unknown name logs an error, returns false and changes nothing.
    bool Play(std::string_view name);
    // Stops whatever is playing.
    void Stop();

    bool isPlaying() const { return current != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // The playing clip, or nullptr.
    const AnimationClip* currentClip() const { return current; }
    // Seconds the current clip has played (held at the end for a one-shot).
    float time() const { return static_cast<float>(elapsed); }

    void Advance(float deltaTime) override;
    void OnWire() override;
    void OnActivate() override;

  private:
    void Start(const AnimationClip& c);

    std::vector<const AnimationClip*> clips;
    const AnimationClip* current = nullptr;
    double elapsed = 0;
};

}  // namespace engine
