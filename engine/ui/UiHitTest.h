#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Button;
class GameObject;
class Scene;

// The active objects of every active canvas in drawing order, back to front: canvases by
// sortingOrder (then creation order), and within a canvas each object before its children and
// earlier siblings before later ones.
std::vector<GameObject*> UiDrawOrder(const Scene& scene);

// The button a press at screenPoint (pixels, bottom-left origin) goes to, or nullptr.
//
// The press lands on the top-most element under the point that catches presses: an object with
// a UiRect and an enabled Button, or an enabled Image, RawImage or Text with raycastTarget set.
// It then goes to the nearest enabled Button on that object or above it; an element with no
// button above it swallows the press (an overlay that blocks the screen beneath). A button
// that is not interactable still takes the press; its Click does nothing.
Button* UiHitTest(const Scene& scene, const Vec2& screenPoint);

}  // namespace engine
