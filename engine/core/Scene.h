#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Sequencer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class PreferenceStore;

// A part of the engine that lives beside the scene's objects (physics world, renderer, mixer).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // After the frame's input is applied, before physics (the interface takes its presses).
    virtual void BeginFrame() {}
    // One physics step of Time::fixedDeltaTime game seconds, with its callbacks.
    virtual void FixedStep(float) {}
    // After the frame's sequences: draw, mix, clean up.
    virtual void EndFrame() {}
};

// Owns every object of one scene and runs its frame loop.
//
// The order of one frame (Step) is fixed and relied on by the game:
//   1. advance time (scaled, real, smoothed), apply the queued input, then the systems'
//      start of frame (presses reach the interface's buttons);
//   2. fixed physics steps of 0.02 s of game time, as many as the game time owes (none while
//      the time scale is 0), each followed by its contact and trigger callbacks;
//   3. the frame step (OnFrame) of every active, enabled component, in creation order;
//   4. resume the timed sequences whose waits are over, then the due delayed calls;
//   5. the systems' end of frame (render, audio), then objects queued for destruction go.
class Scene {
  public:
    explicit Scene(std::uint32_t seed = 0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The first active object of that name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // The first object of that name, active or not.
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Removes the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    // Runs the registration phase over every component, then the wiring phase over every
    // component. Components added later go through both phases as they are added.
    void Start();
    bool Started() const { return started; }
    // Advances one frame of realDeltaTime real seconds.
    void Step(float realDeltaTime);

    // The system of type T, created on first use.
    template <class T>
    T& System() {
        const std::type_index key(typeid(T));
        for (auto& [type, sys] : systems)
            if (type == key) return static_cast<T&>(*sys);
        systems.emplace_back(key, std::make_unique<T>(*this));
        return static_cast<T&>(*systems.back().second);
    }
    template <class T>
    T* FindSystem() const {
        const std::type_index key(typeid(T));
        for (auto& [type, sys] : systems)
            if (type == key) return static_cast<T*>(sys.get());
        return nullptr;
    }

    Time time;
    Random random;
    // The seed the scene was made with, for parts that keep random sources of their own so
    // that their draws leave the game's sequence of draws alone.
    std::uint32_t seed() const { return startSeed; }
    Input input;
    Sequencer sequencer{time};
    // What the game says happens (an object shown, a ball counted), for watchers outside it.
    GameEvents events;

    // The player's saved progress; a memory store until the app sets the real one.
    PreferenceStore& prefs() const { return *store; }
    void SetPrefs(PreferenceStore& s) { store = &s; }

    // Called by GameObject when a component is attached.
    void ComponentAdded(Component& component);
    // Called by GameObject when an object becomes active or inactive in the hierarchy.
    void HierarchyActivityChanged() { ++frameListChanges; }
    // Called by GameObject when an object gets a new parent.
    void HierarchyChanged() { ++hierarchyChanges; }
    // Changes whenever an object is re-parented or destroyed, so anything that found objects by
    // their place in the tree (clip tracks by path) knows to look again.
    std::uint64_t hierarchyVersion() const { return hierarchyChanges; }

  private:
    void DestroyQueued();

    std::uint32_t startSeed;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems;
    std::unique_ptr<PreferenceStore> ownStore;
    PreferenceStore* store;
    std::vector<GameObject*> destroyQueue;
    double physicsOwed = 0;
    bool started = false;

    // Components with a frame step on objects active in the hierarchy, in creation order, as
    // of frameListBuilt.
    std::vector<Component*> frameCandidates;
    // Moves on whenever a component is attached, an object becomes active or inactive in the
    // hierarchy, or objects are destroyed: each leaves frameCandidates out of date.
    std::uint64_t frameListChanges = 0;
    std::uint64_t frameListBuilt = ~std::uint64_t{0};
    // The frame's snapshot of the candidates that are enabled; kept to reuse its memory.
    std::vector<Component*> frameSteps;
    std::uint64_t hierarchyChanges = 0;
};

}  // namespace engine
