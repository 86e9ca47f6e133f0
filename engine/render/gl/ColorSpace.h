#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine::gl {

// Colours in scenes are written as the eye sees them (sRGB); light adds up in linear space.
inline float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline Vec4 ToLinear(const Color& c) {
    return Vec4(SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b), c.a);
}
inline Vec4 ToVec4(const Color& c) {
    return Vec4(c.r, c.g, c.b, c.a);
}

}  // namespace engine::gl
