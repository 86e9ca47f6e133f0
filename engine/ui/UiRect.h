#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle, min at the bottom-left.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges included.
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Where a user-interface element sits inside its parent's rectangle (or its canvas).
//
// The anchors are fractions of the parent's rectangle: with equal anchors the element keeps
// its size (sizeDelta) and sits with its pivot at anchoredPosition from the anchor point; with
// anchors apart it stretches between them, grown by sizeDelta. Lengths are canvas units; the
// object's local scale (x, y) scales the element and its children about the pivot. Slide and
// fade clips move anchoredPosition.
class UiRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The nearest canvas on this object or above it, or nullptr.
    Canvas* canvas() const;
    // The element on screen, in pixels from the bottom-left corner. Without a canvas the
    // screen itself is the parent, at one pixel per unit.
    Rect ScreenRect() const;
    // The element in its canvas's units, from the canvas's bottom-left corner.
    Rect rect() const;
    bool Contains(const Vec2& screenPoint) const { return ScreenRect().Contains(screenPoint); }
};

}  // namespace engine
