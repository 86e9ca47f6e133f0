/*
 * Builds the shared pieces of the screens by nesting rectangles: Region makes a stretched child,
 * and Backdrop, Card and Control layer colour, border, raised face and text on it. Handlers given
 * to Control pass through WithClick, which adds the click sound.
 */
#include "scene/ui/Controls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/My_Scripts/SFXManager.h"

namespace scene::ui {
namespace {

// The plate's lower lip, in canvas units: the face sits above it, so a control looks raised.
constexpr float kLip = 6;

engine::Color Darker(engine::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

engine::GameObject& Region(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           engine::Vec2 min, engine::Vec2 max) {
    auto& go = scene.CreateObject(name, &parent);
    auto& rect = go.AddComponent<engine::UiRect>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    // With stretched anchors sizeDelta adds to the anchored span, so zero fills exactly min to max
    // of the parent.
    rect.sizeDelta = {0, 0};
    return go;
}

engine::Image& Backdrop(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const engine::Color& colour) {
    auto& image = Region(scene, name, parent, {0, 0}, {1, 1}).AddComponent<engine::Image>();
    image.color = colour;
    return image;
}

// Returns the body rather than the edge, so a caller's children land inside the border. With a
// title, the strip covers the body's top 64 units.
engine::GameObject& Card(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                         const Place& place, const std::string& title) {
    auto& edge = Box(scene, name, parent, place, palette::kCardEdge);
    auto& inner = Region(scene, "Body", edge.transform(), {0, 0}, {1, 1});
    // A negative size insets the stretched body, leaving 3 units of edge colour on each side.
    inner.GetComponent<engine::UiRect>()->sizeDelta = {-6, -6};
    inner.AddComponent<engine::Image>().color = palette::kCard;
    if (!title.empty()) {
        auto& strip = Box(scene, "TitleStrip", inner.transform,
                          {{0.5f, 1}, {0, 0}, {place.size.x - 6, 64}, {0.5f, 1}}, palette::kHeader);
        Label(scene, "Title", strip.transform(), {{0.5f, 0.5f}, {0, 0}, {place.size.x - 40, 60}},
              "<b>" + title + "</b>", 38, true);
    }
    return inner;
}

engine::Button& Control(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                        const Place& place, const std::string& label, const engine::Color& colour,
                        std::function<void()> action, int fontSize) {
    auto& plate = Box(scene, name, parent, place, Darker(colour, 0.55f));
    auto& face = Region(scene, "Face", plate.transform(), {0, 0}, {1, 1});
    auto* rect = face.GetComponent<engine::UiRect>();
    // Shortened by the lip and raised by half of it, the face keeps its top flush: on an 80-unit
    // plate it spans 6 to 80 from the bottom.
    rect->sizeDelta = {0, -kLip};
    rect->anchoredPosition = {0, kLip / 2};
    face.AddComponent<engine::Image>().color = colour;
    auto& text = Label(scene, "Label", face.transform, {{0.5f, 0.5f}, {0, 0}, place.size},
                       "<b>" + label + "</b>", fontSize, true);
    text.raycastTarget = false;
    auto& button = plate.gameObject().AddComponent<engine::Button>();
    button.onClick = WithClick(std::move(action));
    return button;
}

// The sound manager is looked up at each press, not when the control is built, so it may appear
// later. An empty action still clicks.
std::function<void()> WithClick(std::function<void()> action) {
    return [action = std::move(action)] {
        if (game::SFXManager::instance) game::SFXManager::instance->ButtonClickSound();
        if (action) action();
    };
}

}  // namespace scene::ui
