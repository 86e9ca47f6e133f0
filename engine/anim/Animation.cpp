/*
 * Keeps a position in one clip and turns it into a pose on each Advance. Both forms of Play go
 * through Start, which rewinds to zero, and a null current means nothing is playing. Clips are
 * held by address, so they must outlive the player.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::AddClip(const AnimationClip& c) {
    // Duplicates are judged by address; of two clips sharing a name, GetClip returns the one added
    // first.
    if (std::find(clips.begin(), clips.end(), &c) == clips.end()) clips.push_back(&c);
    if (!clip) clip = &c;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const AnimationClip* c : clips)
        if (c->name == name) return c;
    if (clip && clip->name == name) return clip;
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    if (current != clip) Start(*clip);
    return true;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* c = GetClip(name);
    if (!c) {
        Log::Error("Animation on " + gameObject().name + ": no clip named " + std::string(name));
        return false;
    }
    if (current != c) Start(*c);
    return true;
}

void Animation::Start(const AnimationClip& c) {
    Track();
    current = &c;
    elapsed = 0;
}

void Animation::Stop() {
    current = nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return current && current->name == name;
}

void Animation::Advance(float deltaTime) {
    if (!current) return;
    elapsed += static_cast<double>(deltaTime) * speed;
    const AnimationClip& c = *current;
    const bool finished = !c.looping && elapsed >= c.length;
    // Clamping before posing makes the last pose the exact end: with length 2, reaching 2.01 poses
    // at 2. Clearing current afterwards lets the next Play start over.
    if (finished) elapsed = c.length;
    Pose(c, c.LocalTime(elapsed));
    if (finished) current = nullptr;
}

void Animation::OnWire() {
    // An inactive object is left to OnActivate; if both run, the second Play finds the clip
    // playing and changes nothing.
    if (playAutomatically && gameObject().activeInHierarchy()) Play();
}

void Animation::OnActivate() {
    if (playAutomatically) Play();
}

}  // namespace engine
