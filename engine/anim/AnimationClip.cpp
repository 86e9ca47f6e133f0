/*
 * Turns a moment of a clip into writes on the objects below a root: each track is evaluated to a
 * Vec4, and Apply hands that to the Transform, the UiRect or the graphics. AddKey builds the
 * tracks and keeps their keys sorted, which the search in Evaluate depends on. One Sample looks
 * every path up again on each call. The other goes through a ClipBinding that Bind refreshes when
 * the clip, the root, the revision, the track count or the scene's hierarchy version differs.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// The graphics of an object whose colour a clip drives.
template <class F>
void ForEachGraphicColor(GameObject& go, F&& apply) {
    if (auto* g = go.GetComponent<Image>()) apply(g->color);
    if (auto* g = go.GetComponent<RawImage>()) apply(g->color);
    if (auto* g = go.GetComponent<Text>()) apply(g->color);
}

// Whether interpolating between the keys can only ever give the first key's value, to the bit:
// between two equal finite values the step is +0, which changes nothing but a -0.
bool Held(const std::vector<Keyframe>& keys) {
    // False for no keys, so a held track has a first key that Sample can read without a check.
    if (keys.empty()) return false;
    const Vec4& first = keys.front().value;
    // An infinity or NaN fails because next - prev would be NaN, and a -0 fails because -0 + 0
    // gives +0. All four components count, even those the property ignores.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(first[i]) || (first[i] == 0 && std::signbit(first[i]))) return false;
    return std::all_of(keys.begin(), keys.end(),
                       [&](const Keyframe& k) { return SameBits(k.value, first); });
}

void Apply(Transform& target, ClipProperty property, const Vec4& v) {
    switch (property) {
        case ClipProperty::LocalPosition:
            target.SetLocalPosition(Vec3(v));
            break;
        case ClipProperty::LocalEulerAngles:
            target.SetLocalEulerAngles(Vec3(v));
            break;
        case ClipProperty::LocalScale:
            target.SetLocalScale(Vec3(v));
            break;
        case ClipProperty::AnchoredPosition:
            if (auto* ui = target.gameObject->GetComponent<UiRect>())
                ui->anchoredPosition = Vec2(v);
            break;
        case ClipProperty::Alpha:
            // Only alpha is touched here, while a Color track writes all four components. Tracks
            // apply in the order they were made, so on one object a Color track made after an
            // Alpha track overrides its alpha.
            ForEachGraphicColor(*target.gameObject, [&](engine::Color& c) { c.a = v.x; });
            break;
        case ClipProperty::Color:
            ForEachGraphicColor(*target.gameObject, [&](engine::Color& c) {
                c = engine::Color{v.x, v.y, v.z, v.w};
            });
            break;
    }
}

}  // namespace

Vec4 ClipTrack::Evaluate(float time) const {
    size_t hint = 0;
    return Evaluate(time, hint);
}

Vec4 ClipTrack::Evaluate(float time, size_t& hint) const {
    if (keys.empty()) return Vec4(0);
    // These two returns leave only times between the first and last key, so the search below has a
    // key on either side. They also leave hint as it was.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Key times rise strictly, so the span that holds the moment is the one upper_bound finds.
    if (hint + 1 >= keys.size() || !(keys[hint].time <= time && time < keys[hint + 1].time)) {
        // With keys at 0, 1 and 2, a time of 1.5 finds the key at 2, so hint becomes 1. A time of
        // exactly 1 gives the same hint, and f is then 0.
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float t, const Keyframe& k) { return t < k.time; });
        hint = static_cast<size_t>(next - keys.begin()) - 1;
    }
    const Keyframe& prev = keys[hint];
    const Keyframe& next = keys[hint + 1];
    const float span = next.time - prev.time;
    // Between keys at 1 and 3, time 1.5 gives f = 0.25, so values 10 and 20 read 12.5.
    const float f = span > 0 ? (time - prev.time) / span : 1.0f;
    return prev.value + (next.value - prev.value) * f;
}

void AnimationClip::AddKey(std::string_view path, ClipProperty property, float time,
                           const Vec4& value) {
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const ClipTrack& t) {
        return t.path == path && t.property == property;
    });
    if (track == tracks.end()) {
        tracks.push_back(ClipTrack{std::string(path), property, {}});
        // push_back may have moved the vector's storage, so the iterator is taken afresh.
        track = tracks.end() - 1;
        // Only a new track needs a new revision. Bindings store objects and span hints, not keys,
        // and Evaluate checks a hint before using it, so adding keys to an existing track leaves
        // them usable.
        revision = NextRevision();
    }
    auto& keys = track->keys;
    // Finds the first key not earlier than time: either the key to replace or the place to insert
    // before. With keys at 0 and 2, time 1 lands on the key at 2 and goes in ahead of it, which
    // keeps the times strictly rising.
    const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        at->value = value;
    else
        keys.insert(at, Keyframe{time, value});
    // Checked over the whole track again, since replacing a key can make a track held as well as
    // end it.
    track->held = Held(keys);
    length = std::max(length, time);
}

// The pointer goes into the tracks vector, so it may dangle once AddKey makes another track.
const ClipTrack* AnimationClip::FindTrack(std::string_view path, ClipProperty property) const {
    for (const ClipTrack& t : tracks)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

float AnimationClip::LocalTime(double elapsed) const {
    // Also keeps a zero length away from fmod, which would return NaN.
    if (length <= 0) return 0;
    if (!looping) return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(length)));
    // For a length of 2, an elapsed 5 wraps to 1, and -0.5 leaves a remainder of -0.5 that is
    // lifted to 1.5. The work is done in double so that a long elapsed time keeps its fraction
    // until it has been wrapped.
    const double wrapped = std::fmod(elapsed, static_cast<double>(length));
    return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const ClipTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (target) Apply(*target, track.property, track.Evaluate(time));
    }
}

std::uint64_t AnimationClip::NextRevision() {
    // One counter serves all clips, so a different clip later created at the same address does not
    // pass for the one a binding knew. It starts at 1, which sets it apart from the 0 of a fresh
    // binding.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void AnimationClip::Bind(Transform& root, ClipBinding& binding) const {
    const std::uint64_t hierarchy = root.gameObject->scene().hierarchyVersion();
    if (binding.clip == this && binding.root == &root && binding.clipRevision == revision &&
        binding.trackCount == tracks.size() && binding.hierarchyVersion == hierarchy)
        return;
    binding.clip = this;
    binding.root = &root;
    binding.clipRevision = revision;
    binding.trackCount = tracks.size();
    binding.hierarchyVersion = hierarchy;
    // Dropping the old targets also drops their span hints and written marks, so each Euler track
    // writes its angles again on the next Sample. The new list follows the order of tracks,
    // because Sample pairs the two by index.
    binding.targets.clear();
    for (const ClipTrack& track : tracks)
        binding.targets.push_back({track.path.empty() ? &root : root.Find(track.path)});
}

void AnimationClip::Sample(Transform& root, float time, ClipBinding& binding) const {
    Bind(root, binding);
    for (size_t i = 0; i < tracks.size(); ++i) {
        ClipBinding::Target& target = binding.targets[i];
        if (!target.transform) continue;
        const ClipTrack& track = tracks[i];
        const Vec4 value =
            track.held ? track.keys.front().value : track.Evaluate(time, target.span);
        // Other properties are written on every call, even when unchanged, so a value set
        // elsewhere in between is overwritten.
        if (track.property != ClipProperty::LocalEulerAngles) {
            Apply(*target.transform, track.property, value);
            continue;
        }
        // Writing the same angles over the rotation they made would change nothing; so a held
        // track writes its angles once, and again only after someone turned the bone.
        if (target.written && SameBits(value, target.value) &&
            SameBits(target.transform->localRotation(), target.rotation))
            continue;
        Apply(*target.transform, track.property, value);
        target.written = true;
        target.value = value;
        // Read back after the write, because the check above compares the bone with the rotation
        // the angles produced, not with the angles.
        target.rotation = target.transform->localRotation();
    }
}

}  // namespace engine
