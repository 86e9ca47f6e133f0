#pragma once
// Clothes laid out on one texture, as every figure's shirt, trousers and headwear read it:
// the shirt above v = 0.5 (hem, torso up to 0.82, collar, sleeves above 0.85), the trousers
// below (hips, thighs, shins), and at the bottom, below v = 0.05, the shoes on the left half
// and the headwear's colour on the right. u = 0.25 faces the front, u = 0.75 the back.
#include <cstdint>
#include <functional>

#include "scene/look/Paint.h"

namespace engine {
class Texture;
}

namespace scene::look {

struct Clothes {
    Color shirt, sleeves, trim, trousers, shoes, sole, cap;
    // The number on the back, or none below 0.
    int number = -1;
    // Trim-coloured panels down the sides, as team shirts have.
    bool sidePanels = true;
    // A pattern over the shirt (torso and sleeves) or the trousers, from (u, v) of the texture;
    // none paints the plain colours.
    std::function<Color(float u, float v)> shirtPattern;
    std::function<Color(float u, float v)> trouserPattern;
};

// Plain clothes of these colours, with side panels, no number and no patterns.
inline Clothes MakeClothes(Color shirt, Color sleeves, Color trim, Color trousers, Color shoes,
                           Color sole, Color cap) {
    Clothes c;
    c.shirt = shirt;
    c.sleeves = sleeves;
    c.trim = trim;
    c.trousers = trousers;
    c.shoes = shoes;
    c.sole = sole;
    c.cap = cap;
    return c;
}

void PaintClothes(engine::Texture& t, const Clothes& c, std::uint32_t seed);

}  // namespace scene::look
