#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Where a label's lines sit inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label of the user interface. With richText, the tags <b>, <color=#RRGGBB> and
// <size=N> style parts of the text.
class Text : public Component {
  public:
    std::string text;
    bool richText = false;
    Color color{1, 1, 1, 1};
    int fontSize = 32;
    // Lines wrap at the rectangle's width and sit in it as anchored here.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Catches presses (so buttons beneath it get none).
    bool raycastTarget = true;
};

}  // namespace engine
