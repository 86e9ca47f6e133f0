#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// A coloured picture of the user interface (its sprite is a texture, or a plain colour).
class Image : public Component {
  public:
    Color color{1, 1, 1, 1};
    const Texture* sprite = nullptr;
    // Catches presses (so buttons beneath it get none).
    bool raycastTarget = true;
};

// A picture of the user interface that shows a texture as it is.
class RawImage : public Component {
  public:
    Color color{1, 1, 1, 1};
    const Texture* texture = nullptr;
    // Catches presses (so buttons beneath it get none).
    bool raycastTarget = true;
};

}  // namespace engine
