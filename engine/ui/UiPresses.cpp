/*
 * Remembers which button each finger went down on, across frames, and clicks it if the finger
 * comes up there; also finds where a named button can be pressed. Both parts ask UiHitTest, so
 * they agree on what covers what.
 */
#include "engine/ui/UiPresses.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiPresses::BeginFrame() {
    for (const InputEvent& e : scene.input.appliedEvents()) {
        switch (e.type) {
            case InputEvent::Type::TouchDown:
                if (Button* b = UiHitTest(scene, e.position))
                    pressed[e.id] = b;
                else
                    pressed.erase(e.id);
                break;
            case InputEvent::Type::TouchUp: {
                auto it = pressed.find(e.id);
                if (it == pressed.end()) break;
                // This pointer is only compared until the hit test returns the same address, so a
                // button that went away during the press is not called through it.
                Button* b = it->second;
                pressed.erase(it);
                // A click lands when the press ends on the button it began on.
                if (UiHitTest(scene, e.position) == b) b->Click();
                break;
            }
            case InputEvent::Type::TouchCancel:
                pressed.erase(e.id);
                break;
            default:
                break;
        }
    }
}

std::optional<Vec2> PressPointOf(const Scene& scene, std::string_view name) {
    for (const auto& o : scene.Objects()) {
        if (o->name != name || !o->activeInHierarchy()) continue;
        const Button* button = o->GetComponent<Button>();
        const UiRect* rect = o->GetComponent<UiRect>();
        if (!button || !rect || !button->enabled || !button->interactable) continue;
        const Vec2 centre = rect->ScreenRect().center();
        // Only the centre is tried; if something covers it, the search goes on to the next object
        // of that name.
        if (UiHitTest(scene, centre) == button) return centre;
    }
    return std::nullopt;
}

}  // namespace engine
