#pragma once
#include <cstdint>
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
    // Every key holds the same finite value and none a -0, so every moment reads exactly the
    // first key's value (a figure's still bones are most tracks). Kept by AnimationClip::AddKey.
    bool held = false;

    // The value at a moment: linear between keys, held before the first and after the last.
    Vec4 Evaluate(float time) const;
    // The same, starting the search for the moment's keys at `hint`, the index of the key that
    // began the span last found, and leaving the new one there: a player asks for moments
    // that mostly fall in the span of the frame before.
    Vec4 Evaluate(float time, size_t& hint) const;
};

class AnimationClip;

// Where the tracks of one clip land under one root: the objects their paths lead to, found once
// and kept while the clip's tracks and the scene's hierarchy stay as they were (objects
// re-parented, created under the root or destroyed make it look again; renaming an object
// does not).
struct ClipBinding {
    const AnimationClip* clip = nullptr;
    const Transform* root = nullptr;
    std::uint64_t clipRevision = 0;
    size_t trackCount = 0;
    std::uint64_t hierarchyVersion = 0;
    // One per track. An Euler track remembers the angles it last wrote and the rotation they
    // made, so the same angles on an untouched bone are not turned into a rotation again.
    struct Target {
        Transform* transform = nullptr;  // nullptr where the path leads nowhere
        size_t span = 0;                 // hint for ClipTrack::Evaluate
        bool written = false;
        Vec4 value{0, 0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };
    std::vector<Target> targets;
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
    // The same, finding the tracks' objects through a binding that players keep from frame to
    // frame; the binding is brought up to date first when it is for another clip or root, or
    // out of date.
    void Sample(Transform& root, float time, ClipBinding& binding) const;

  private:
    void Bind(Transform& root, ClipBinding& binding) const;

    std::vector<ClipTrack> tracks;
    // Names this clip's list of track paths; a new track gives it a new one. A copy shares
    // its original's until either gains a track.
    std::uint64_t revision = NextRevision();
    static std::uint64_t NextRevision();
};

}  // namespace engine
