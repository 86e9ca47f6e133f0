#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine);
}

float Random::value() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 can come out exactly.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    return static_cast<float>(d(engine)) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace engine
