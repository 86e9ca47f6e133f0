#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {

// An object that acts as a button: a press on it (touch or mouse) calls its bound action.
class Button : public Component {
  public:
    std::function<void()> onClick;
    bool interactable = true;

    // Presses the button as the player would; nothing happens when it cannot be pressed.
    void Click() {
        if (interactable && isActiveAndEnabled() && onClick) onClick();
    }
};

}  // namespace engine
