/*
 * Keeps a list of the drivers in a scene and advances the active ones at the end of each frame. A
 * driver joins through Track and leaves in its destructor, so the raw pointers in the list do not
 * outlive their drivers.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

AnimationDriver::~AnimationDriver() {
    if (!tracked) return;
    if (auto* system = scene().FindSystem<AnimationSystem>()) system->Remove(*this);
}

void AnimationDriver::Track() {
    if (tracked) return;
    scene().System<AnimationSystem>().Add(*this);
    tracked = true;
}

void AnimationDriver::Pose(const AnimationClip& clip, float time) {
    auto it = std::find_if(bindings.begin(), bindings.end(),
                           [&](const ClipBinding& b) { return b.clip == &clip; });
    // A fresh binding has no clip yet, so the Sample below fills it in.
    if (it == bindings.end()) it = bindings.emplace(bindings.end());
    clip.Sample(transform(), time, *it);
}

void AnimationSystem::Add(AnimationDriver& driver) {
    drivers.push_back(&driver);
}

void AnimationSystem::Remove(const AnimationDriver& driver) {
    std::erase(drivers, &driver);
}

void AnimationSystem::EndFrame() {
    const float gameDelta = scene.time.deltaTime;
    const float realDelta = scene.time.unscaledDeltaTime;
    // Index loop: a driver's pose may not add or remove drivers, but stay safe if it does.
    for (size_t i = 0; i < drivers.size(); ++i) {
        AnimationDriver* d = drivers[i];
        // An inactive or disabled driver stays in the list but receives no time.
        if (d->isActiveAndEnabled()) d->Advance(d->useUnscaledTime ? realDelta : gameDelta);
    }
}

}  // namespace engine
