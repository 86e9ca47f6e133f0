#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a physics layer, an active flag, a transform and components.
// The scene owns it; everything else holds plain pointers that live as long as the scene.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    Scene& scene() const { return *owner; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return active; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), OverridesOnFrame<T>::value);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object's or a descendant's component, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Collect<T>(*this, includeInactive, out);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (auto* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  private:
    friend class Transform;
    // Whether T or a class between it and Component declares OnFrame. The component is made as
    // exactly T, so this is known here; the frame loop passes over the rest. When the name
    // cannot be looked at (not public), T is taken to have one.
    template <class T, class = void>
    struct OverridesOnFrame : std::true_type {};
    template <class T>
    struct OverridesOnFrame<
        T, std::enable_if_t<std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>>>
        : std::false_type {};

    template <class T>
    static void Collect(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        for (const auto& c : go.components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const Transform* child : go.transform.Children())
            Collect<T>(*child->gameObject, includeInactive, out);
    }
    void Attach(std::unique_ptr<Component> component, bool framed);
    void NotifyActivation(bool nowActive);
    // Called by the transform once it has a new parent.
    void HierarchyChanged();
    // Brings the kept hierarchy activity of this object and its descendants up to date.
    void RefreshHierarchyActive();

    Scene* owner;
    bool active = true;
    // active and every parent active; kept up to date by SetActive and re-parenting, as the
    // frame loop, physics and the game ask for it many times a frame.
    bool hierarchyActive = true;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
