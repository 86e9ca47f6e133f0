#pragma once
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Button;

// Turns the frame's touches into button clicks, whoever made them (a finger or the mouse
// through the window's events, a script, a replay): a touch that goes down on a button and
// comes up on the same button clicks it, at the start of the frame in which it is lifted.
// Every canvas makes sure its scene has one.
class UiPresses : public SceneSystem {
  public:
    explicit UiPresses(Scene& scene) : scene(scene) {}
    void BeginFrame() override;

  private:
    Scene& scene;
    std::map<int, Button*> pressed;  // finger -> the button it went down on
};

// Where a press would click the enabled, interactable button on the active object named
// `name` right now: the centre of its rectangle, when the interface's hit test sends a press
// there to that very button (nothing covers it). Nothing when no such button can be pressed.
std::optional<Vec2> PressPointOf(const Scene& scene, std::string_view name);

}  // namespace engine
