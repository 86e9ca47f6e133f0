/*
 * Converts float colours to bytes on writing and back on reading, so a stored channel returns as
 * the nearest of 256 levels.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamping first keeps the result within a byte; 0.5 becomes 127.5, which rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp(v, 0, 1) * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height, bool allocate)
    : name(std::move(name)), width(std::max(0, width)), height(std::max(0, height)) {
    // this-> reads the clamped members; the bare names are the parameters, which may be negative.
    if (allocate) pixels.assign(static_cast<size_t>(this->width) * this->height * 4, 0);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (!HasPixels() || x < 0 || y < 0 || x >= width || y >= height) return;
    // In a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    pixels[i] = ToByte(c.r);
    pixels[i + 1] = ToByte(c.g);
    pixels[i + 2] = ToByte(c.b);
    pixels[i + 3] = ToByte(c.a);
    ++revision;
}

Color Texture::GetPixel(int x, int y) const {
    if (!HasPixels() || x < 0 || y < 0 || x >= width || y >= height) return Color{};
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return Color{pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f,
                 pixels[i + 3] / 255.0f};
}

void Texture::ReleasePixels() {
    // Swapping with an empty temporary gives up the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels);
}

void Texture::Fill(const Color& c) {
    const size_t count = static_cast<size_t>(width) * height;
    pixels.resize(count * 4);
    const std::uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < count; ++i) std::copy(rgba, rgba + 4, pixels.begin() + i * 4);
    ++revision;
}

}  // namespace engine
