#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace scene::ui {

// Where a widget sits in its parent: anchor point (0..1 of the parent), offset from it in
// canvas units (1280x720 reference), and size.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0, 0};
    engine::Vec2 size{200, 40};
    engine::Vec2 pivot{0.5f, 0.5f};
};

// A screen: a full-size panel under the canvas (or under parent) to hold widgets.
engine::GameObject& Panel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                          const Place& place);
// A text label.
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                    const Place& place, const std::string& text, int fontSize = 28,
                    bool rich = false);
// A coloured rectangle (or picture, once a sprite is set).
engine::Image& Box(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                   const Place& place, const engine::Color& color);

}  // namespace scene::ui
