#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random source, seeded once for the whole game so runs can be replayed.
class Random {
  public:
    explicit Random(std::uint32_t seed = 0) : engine(seed) {}
    void Seed(std::uint32_t seed) { engine.seed(seed); }

    // A whole number from minInclusive up to but excluding maxExclusive; minInclusive when the
    // range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number between a and b, both ends included; a may be above b.
    float Range(float a, float b);
    // A number from 0 to 1, both ends included.
    float value();

  private:
    std::mt19937 engine;
};

}  // namespace engine
