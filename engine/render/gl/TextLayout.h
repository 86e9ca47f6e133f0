#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine::gl {

class FontAtlas;

// One glyph of laid-out text: where its bitmap goes on screen (pixels, y up) and its look.
struct PlacedGlyph {
    Rect screen;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    Color color{1, 1, 1, 1};
    bool italic = false;
    float baseline = 0;  // screen y of the glyph's line, for slanting italics about it
};

// Lays styled runs out in a rectangle: sizes are canvas units times scale, lines break at
// "\n" and wrap at spaces when wider than the rectangle, and the block sits in the rectangle
// as the anchor says. Glyphs are rasterised into the atlas as they are met.
std::vector<PlacedGlyph> LayoutText(const std::vector<TextRun>& runs, const Rect& rect, float scale,
                                    TextAnchor anchor, FontAtlas& atlas);

}  // namespace engine::gl
