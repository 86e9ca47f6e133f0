#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name)), transform(*this), owner(&scene) {}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    components.clear();
}

void GameObject::RefreshHierarchyActive() {
    const Transform* parent = transform.parent();
    const bool now = active && (!parent || parent->gameObject->hierarchyActive);
    if (now == hierarchyActive) return;  // and so for every descendant
    hierarchyActive = now;
    for (Transform* child : transform.Children()) child->gameObject->RefreshHierarchyActive();
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    const bool wasActive = hierarchyActive;
    active = value;
    // The whole subtree reads its new activity before any component hears of it.
    RefreshHierarchyActive();
    const bool nowActive = hierarchyActive;
    if (wasActive != nowActive) {
        owner->HierarchyActivityChanged();
        NotifyActivation(nowActive);
    }
    owner->events.EmitActive(*this, value);
}

void GameObject::HierarchyChanged() {
    const bool wasActive = hierarchyActive;
    RefreshHierarchyActive();
    if (wasActive != hierarchyActive) owner->HierarchyActivityChanged();
    owner->HierarchyChanged();
}

void GameObject::NotifyActivation(bool nowActive) {
    if (owner->Started()) {
        for (auto& c : components) nowActive ? c->OnActivate() : c->OnDeactivate();
    }
    for (Transform* child : transform.Children()) {
        // A child that is itself inactive did not change.
        if (child->gameObject->active) child->gameObject->NotifyActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool framed) {
    component->owner = this;
    component->framed = framed;
    Component& ref = *component;
    components.push_back(std::move(component));
    owner->ComponentAdded(ref);
}

}  // namespace engine
