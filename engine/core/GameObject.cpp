#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name)), transform(*this), owner(&scene) {}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    components.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->parent())
        if (!t->gameObject->active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    const bool wasActive = activeInHierarchy();
    active = value;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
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

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    owner->ComponentAdded(ref);
}

}  // namespace engine
