#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// What a track of a clip drives on its target object.
enum class ClipProperty {
    LocalPosition,     // Transform local position (x, y, z)
    LocalEulerAngles,  // Transform local Euler angles in degrees (x, y, z)
    LocalScale,        // Transform local scale (x, y, z)
    AnchoredPosition,  // UiRect anchoredPosition (x, y)
    Alpha,             // colour alpha (x) of the object's Image, RawImage and Text
    Color,             // colour (x, y, z, w = r, g, b, a) of the object's Image, RawImage and Text
};

// One key of a track: a value at a moment of the clip. Unused components are ignored.
struct Keyframe {
    float time = 0;
    Vec4 value{0, 0, 0, 0};
};

// The keys of one property of one object. The object is found by its path from the clip
// player's object: "" is that object itself, "Hips/Spine" a descendant by names.
struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in increasing time

    // The value at a moment: linear between keys, held before the first and after the last.
    Vec4 Evaluate(float time) const;
};

// A keyframed animation of an object tree: camera moves, screen slides and fades, and the poses
// of a figure's bones. Euler angles are interpolated as numbers, so a turn from 350 to 10
// degrees must be keyed as 350 to 370.
class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool looping = false)
        : name(std::move(name)), length(length), looping(looping) {}

    std::string name;
    float length = 0;  // seconds; adding a later key lengthens the clip
    bool looping = false;

    // Adds a key to the track of that path and property, making the track on first use. A key at
    // the time of an existing key replaces it.
    void AddKey(std::string_view path, ClipProperty property, float time, const Vec4& value);
    void AddPositionKey(std::string_view path, float time, const Vec3& p) {
        AddKey(path, ClipProperty::LocalPosition, time, Vec4(p, 0));
    }
    void AddEulerKey(std::string_view path, float time, const Vec3& degrees) {
        AddKey(path, ClipProperty::LocalEulerAngles, time, Vec4(degrees, 0));
    }
    void AddScaleKey(std::string_view path, float time, const Vec3& s) {
        AddKey(path, ClipProperty::LocalScale, time, Vec4(s, 0));
    }
    void AddAnchoredPositionKey(std::string_view path, float time, const Vec2& p) {
        AddKey(path, ClipProperty::AnchoredPosition, time, Vec4(p, 0, 0));
    }
    void AddAlphaKey(std::string_view path, float time, float alpha) {
        AddKey(path, ClipProperty::Alpha, time, Vec4(alpha, 0, 0, 0));
    }
    void AddColorKey(std::string_view path, float time, const engine::Color& c) {
        AddKey(path, ClipProperty::Color, time, Vec4(c.r, c.g, c.b, c.a));
    }

    const std::vector<ClipTrack>& Tracks() const { return tracks; }
    const ClipTrack* FindTrack(std::string_view path, ClipProperty property) const;

    // The clip's own time for a player's elapsed time: wrapped for a looping clip, held at the
    // end for a one-shot.
    float LocalTime(double elapsed) const;
    // Poses the tree under root as the clip has it at time (clip seconds). Tracks whose path
    // is not found, or whose object lacks the property, are skipped.
    void Sample(Transform& root, float time) const;

  private:
    std::vector<ClipTrack> tracks;
};

}  // namespace engine
