#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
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
    if (keys.empty()) return Vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

void AnimationClip::AddKey(std::string_view path, ClipProperty property, float time,
                           const Vec4& value) {
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const ClipTrack& t) {
        return t.path == path && t.property == property;
    });
    if (track == tracks.end()) {
        tracks.push_back(ClipTrack{std::string(path), property, {}});
        track = tracks.end() - 1;
    }
    auto& keys = track->keys;
    const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        at->value = value;
    else
        keys.insert(at, Keyframe{time, value});
    length = std::max(length, time);
}

const ClipTrack* AnimationClip::FindTrack(std::string_view path, ClipProperty property) const {
    for (const ClipTrack& t : tracks)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

float AnimationClip::LocalTime(double elapsed) const {
    if (length <= 0) return 0;
    if (!looping) return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(length)));
    const double wrapped = std::fmod(elapsed, static_cast<double>(length));
    return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const ClipTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (target) Apply(*target, track.property, track.Evaluate(time));
    }
}

}  // namespace engine
