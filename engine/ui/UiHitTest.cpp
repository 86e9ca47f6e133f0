/*
 * Flattens the canvas trees into one back-to-front list and searches it from the end to find what
 * a press lands on. UiDrawOrder picks and sorts the outermost canvases, and CollectTree appends
 * each tree parent first. UiHitTest stops at the first press target under the point and climbs
 * from there to a button.
 */
#include "engine/ui/UiHitTest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    // Skips the whole subtree. Testing activeSelf is enough, because the root passed
    // activeInHierarchy and the walk only descends through active objects.
    if (!go.activeSelf()) return;
    out.push_back(&go);
    for (Transform* child : go.transform.Children()) CollectTree(*child->gameObject, out);
}

template <class Graphic>
bool CatchesPresses(const GameObject& go) {
    const Graphic* g = go.GetComponent<Graphic>();
    return g && g->enabled && g->raycastTarget;
}

bool IsPressTarget(const GameObject& go) {
    const Button* b = go.GetComponent<Button>();
    return (b && b->enabled) || CatchesPresses<Image>(go) || CatchesPresses<RawImage>(go) ||
           CatchesPresses<Text>(go);
}

Button* EnabledButtonAtOrAbove(const GameObject& go) {
    // The climb ignores the press point: a button above is found even if its own rectangle does
    // not contain the point.
    for (const Transform* t = &go.transform; t; t = t->parent()) {
        for (const auto& c : t->gameObject->Components()) {
            auto* b = dynamic_cast<Button*>(c.get());
            if (b && b->enabled) return b;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> UiDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (const auto& o : scene.Objects()) {
        Canvas* c = o->GetComponent<Canvas>();
        if (!c || !c->enabled || !o->activeInHierarchy()) continue;
        const Transform* parent = o->transform.parent();
        // A canvas inside another canvas draws as part of its parent's tree.
        if (parent && parent->gameObject->GetComponentInParent<Canvas>()) continue;
        roots.push_back(c);
    }
    // The sort must be stable so that canvases with equal sortingOrder keep their order from
    // scene.Objects().
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<GameObject*> out;
    for (Canvas* c : roots) CollectTree(c->gameObject(), out);
    return out;
}

Button* UiHitTest(const Scene& scene, const Vec2& screenPoint) {
    const std::vector<GameObject*> order = UiDrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const GameObject& go = **it;
        const UiRect* rect = go.GetComponent<UiRect>();
        // Contains lays the element out through its ancestors, so the cheaper tests come first.
        if (!rect || !IsPressTarget(go) || !rect->Contains(screenPoint)) continue;
        return EnabledButtonAtOrAbove(go);
    }
    return nullptr;
}

}  // namespace engine
