#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"

namespace engine {

Scene::Scene(std::uint32_t seed)
    : random(seed), startSeed(seed), ownStore(MakeMemoryStore()), store(ownStore.get()) {}

Scene::~Scene() {
    // Objects go before the systems their components are registered with.
    objects.clear();
    systems.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects.back();
    if (parent) go.transform.SetParent(parent, false);
    return go;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects)
        if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (const auto& o : objects)
        if (o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects)
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects)
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void Scene::Destroy(GameObject& object) {
    if (std::find(destroyQueue.begin(), destroyQueue.end(), &object) == destroyQueue.end())
        destroyQueue.push_back(&object);
}

void Scene::ComponentAdded(Component& component) {
    ++frameListChanges;
    if (!started) return;
    component.OnRegister();
    component.OnWire();
}

void Scene::Start() {
    if (started) return;
    // Snapshot: components added during a phase get both phases when added, once started.
    std::vector<Component*> all;
    for (const auto& o : objects)
        for (const auto& c : o->Components()) all.push_back(c.get());
    for (Component* c : all) c->OnRegister();
    for (Component* c : all) c->OnWire();
    started = true;
}

void Scene::Step(float realDeltaTime) {
    // 1. Time and input.
    time.frameCount += 1;
    time.unscaledDeltaTime = realDeltaTime;
    time.deltaTime = realDeltaTime * time.timeScale;
    time.smoothDeltaTime =
        time.frameCount == 1
            ? time.deltaTime
            : time.smoothDeltaTime + (time.deltaTime - time.smoothDeltaTime) * 0.2f;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += realDeltaTime;
    input.NewFrame();
    for (size_t i = 0; i < systems.size(); ++i) systems[i].second->BeginFrame();

    // 2. Physics, in fixed steps of game time.
    physicsOwed += time.deltaTime;
    while (physicsOwed + 1e-9 >= Time::fixedDeltaTime) {
        physicsOwed -= Time::fixedDeltaTime;
        // By index: a callback may create a system and grow the list.
        for (size_t i = 0; i < systems.size(); ++i)
            systems[i].second->FixedStep(Time::fixedDeltaTime);
    }

    // 3. Frame steps. Objects created during the loop wait for the next frame, and so does a
    // component enabled during it. `enabled` is a plain field, so it is read afresh every frame.
    if (frameListBuilt != frameListChanges) {
        frameCandidates.clear();
        for (const auto& o : objects) {
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->Components())
                if (c->framed) frameCandidates.push_back(c.get());
        }
        frameListBuilt = frameListChanges;
    }
    frameSteps.clear();
    for (Component* c : frameCandidates)
        if (c->enabled) frameSteps.push_back(c);
    for (Component* c : frameSteps)
        if (c->enabled && c->gameObject().activeInHierarchy()) c->OnFrame();

    // 4. Sequences and delayed calls.
    sequencer.ResumeDue();

    // 5. End of frame.
    for (size_t i = 0; i < systems.size(); ++i) systems[i].second->EndFrame();
    DestroyQueued();
}

void Scene::DestroyQueued() {
    if (destroyQueue.empty()) return;
    std::vector<GameObject*> doomed;
    auto collect = [&](auto&& self, GameObject* go) -> void {
        if (std::find(doomed.begin(), doomed.end(), go) != doomed.end()) return;
        doomed.push_back(go);
        for (Transform* child : go->transform.Children()) self(self, child->gameObject);
    };
    for (GameObject* go : destroyQueue) collect(collect, go);
    destroyQueue.clear();
    for (GameObject* go : doomed) go->transform.SetParent(nullptr, false);
    ++frameListChanges;
    ++hierarchyChanges;
    std::erase_if(objects, [&](const auto& o) {
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}

}  // namespace engine
