/*
 * Finds an element's place on screen by resolving its parents first. Place and ParentSpace call
 * each other up the tree until a canvas or the top supplies the full screen, then each UiRect is
 * placed inside the one above it. Nothing is cached, so changed anchors or scales show in the next
 * query.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A laid-out element: its rectangle in pixels and the pixels per unit of its children.
struct Placed {
    Rect rect;
    Vec2 scale;
};

Placed ScreenOf(const Scene& scene, const Canvas* canvas) {
    const Vec2 screen(static_cast<float>(scene.input.screenWidth()),
                      static_cast<float>(scene.input.screenHeight()));
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    return Placed{Rect{Vec2(0, 0), screen}, Vec2(s, s)};
}

Placed Place(const Transform& t);

// The rectangle that children of t are laid out in.
Placed ParentSpace(const Transform& t) {
    // Ancestors with neither a canvas nor a UiRect are passed over, and their local scale with
    // them.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        if (const Canvas* c = p->gameObject->GetComponent<Canvas>())
            return ScreenOf(p->gameObject->scene(), c);
        if (p->gameObject->GetComponent<UiRect>()) return Place(*p);
    }
    return ScreenOf(t.gameObject->scene(), nullptr);
}

Placed Place(const Transform& t) {
    const GameObject& go = *t.gameObject;
    // A canvas fills the screen, whatever UiRect or local scale its object has.
    if (const Canvas* c = go.GetComponent<Canvas>()) return ScreenOf(go.scene(), c);
    const UiRect* ui = go.GetComponent<UiRect>();
    const Placed parent = ParentSpace(t);
    if (!ui) return parent;
    const Vec2 parentSize = parent.rect.size();
    const Vec2 anchorLo = parent.rect.min + ui->anchorMin * parentSize;
    const Vec2 anchorHi = parent.rect.min + ui->anchorMax * parentSize;
    const Vec2 ownScale(t.localScale().x, t.localScale().y);
    // With equal anchors, a sizeDelta of 100 at 2 pixels per unit and local scale 0.5 gives 100
    // pixels.
    const Vec2 size = ((anchorHi - anchorLo) + ui->sizeDelta * parent.scale) * ownScale;
    const Vec2 pivotAt =
        anchorLo + (anchorHi - anchorLo) * ui->pivot + ui->anchoredPosition * parent.scale;
    const Vec2 lo = pivotAt - size * ui->pivot;
    // A negative size would swap the corners; Contains needs min below max.
    return Placed{Rect{glm::min(lo, lo + size), glm::max(lo, lo + size)}, parent.scale * ownScale};
}

}  // namespace

Canvas* UiRect::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Rect UiRect::ScreenRect() const {
    return Place(transform()).rect;
}

Rect UiRect::rect() const {
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    const Rect r = ScreenRect();
    return Rect{r.min / s, r.max / s};
}

}  // namespace engine
