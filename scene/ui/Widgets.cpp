/*
 * Creates the basic pieces the game's screens are made of. Panel, Label and Box all go through
 * Widget, which makes the object and its UiRect from a Place. Label and Box then add a Text or an
 * Image and return that component, while Panel returns the object itself.
 */
#include "scene/ui/Widgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace scene::ui {
namespace {

engine::GameObject& Widget(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                           const Place& place) {
    auto& go = scene.CreateObject(name, parent);
    auto& rect = go.AddComponent<engine::UiRect>();
    // Equal anchors pin the widget to one point of its parent, so it does not stretch and
    // sizeDelta is its real size.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.offset;
    rect.sizeDelta = place.size;
    return go;
}

}  // namespace

engine::GameObject& Panel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                          const Place& place) {
    return Widget(scene, name, parent, place);
}

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                    const Place& place, const std::string& text, int fontSize, bool rich) {
    auto& label = Widget(scene, name, &parent, place).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.richText = rich;
    return label;
}

engine::Image& Box(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                   const Place& place, const engine::Color& color) {
    auto& image = Widget(scene, name, &parent, place).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

}  // namespace scene::ui
