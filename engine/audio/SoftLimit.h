#pragma once
#include <cmath>

namespace engine {

// Many sounds at once add up past full scale: the peaks are bent instead of clipped, the same
// way for the sound device and for a recording of the mix.
inline float SoftLimit(float s) {
    const float a = std::fabs(s);
    if (a <= 0.8f) return s;
    return std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), s);
}

}  // namespace engine
