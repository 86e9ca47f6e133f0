#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "scene/ui/Widgets.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace scene::ui {

// The menus' palette.
namespace palette {
inline constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.08f, 0.6f};
inline constexpr engine::Color kCardEdge{0.55f, 0.7f, 1.0f, 1};
inline constexpr engine::Color kCard{0.06f, 0.1f, 0.24f, 0.96f};
inline constexpr engine::Color kHeader{0.1f, 0.22f, 0.55f, 1};
inline constexpr engine::Color kGo{0.12f, 0.62f, 0.28f, 1};
inline constexpr engine::Color kStep{0.95f, 0.62f, 0.1f, 1};
inline constexpr engine::Color kBack{0.55f, 0.16f, 0.2f, 1};
inline constexpr engine::Color kPlain{0.2f, 0.36f, 0.75f, 1};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1};
inline constexpr engine::Color kSoft{0.75f, 0.82f, 0.95f, 1};
}  // namespace palette

// An element stretched between two corners given in fractions of its parent.
engine::GameObject& Region(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           engine::Vec2 min, engine::Vec2 max);
// A picture stretched over the whole parent.
engine::Image& Backdrop(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const engine::Color& colour);
// A card: an edged panel with a title strip, centred at place; its body is the returned object.
engine::GameObject& Card(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                         const Place& place, const std::string& title);
// The action of a button that plays the button click before it acts; every button of the
// screens is bound through it, so each press clicks exactly once.
std::function<void()> WithClick(std::function<void()> action);
// A control named after what it does: a raised plate with its label. A press plays the
// button click and then calls action.
engine::Button& Control(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const Place& place, const std::string& label, const engine::Color& colour,
                        std::function<void()> action, int fontSize = 30);

}  // namespace scene::ui
