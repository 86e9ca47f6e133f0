#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a user-interface tree. Its layout is designed at referenceResolution and scaled
// to the screen: matchWidthOrHeight 0 follows the screen's width, 1 its height, and values in
// between blend the two (on a logarithmic scale, so halving and doubling weigh the same).
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order, so the highest is on top.
    int sortingOrder = 0;

    // Makes sure the scene turns touches into clicks on this canvas's buttons.
    void OnRegister() override;

    // Screen pixels per canvas unit; 1 when the reference resolution is not set.
    float scaleFactor() const;
    // The canvas's extent in its own units.
    Vec2 size() const;
};

}  // namespace engine
