#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
struct Time;
class Random;
class Input;
class PreferenceStore;

// Behaviour attached to a scene object. The scene calls the hooks below; see Scene.h for the
// order within a frame.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    Scene& scene() const;

    // A disabled component gets no frame steps; its sequences still run.
    bool enabled = true;
    bool isActiveAndEnabled() const;

    // Start-up: every component's registration runs before any component's wiring.
    virtual void OnRegister() {}
    virtual void OnWire() {}
    // Once a frame while active and enabled. A component whose class leaves this as it is gets
    // no frame steps at all (see GameObject::AddComponent).
    virtual void OnFrame() {}
    // Physics: first contact of a solid pair, and trigger volumes entered and left.
    virtual void OnContact(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // The object became active or inactive in the hierarchy.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    // Timed sequences owned by this component.
    SequenceId StartSequence(Sequence sequence);
    SequenceId StartSequence(std::string name, Sequence sequence);
    void StopSequence(std::string_view name);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

    // Delayed calls of operations bound by name with BindOperation.
    void Invoke(const std::string& name, double delay);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

  protected:
    // Makes an operation callable by name through Invoke.
    void BindOperation(std::string name, std::function<void()> operation);

    Time& time() const;
    Random& random() const;
    Input& input() const;
    PreferenceStore& prefs() const;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner = nullptr;
    // False when the component's class keeps Component's empty OnFrame.
    bool framed = true;
    std::map<std::string, std::function<void()>, std::less<>> operations;
};

}  // namespace engine
