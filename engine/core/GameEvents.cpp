#include "engine/core/GameEvents.h"

#include <algorithm>

namespace engine {

int GameEvents::Subscribe(Listener listener) {
    listeners.push_back({nextId, std::move(listener)});
    return nextId++;
}

void GameEvents::Unsubscribe(int id) {
    for (Entry& e : listeners)
        if (e.id == id) e.listener = nullptr;
    // While an emit walks the list, entries stay put; the emptied one is skipped.
    if (emitting == 0) std::erase_if(listeners, [](const Entry& e) { return !e.listener; });
}

void GameEvents::Emit(std::string_view name, std::string_view text) {
    if (listeners.empty()) return;
    GameEvent e;
    e.name = name;
    e.text = text;
    Emit(e);
}

void GameEvents::Emit(std::string_view name, const Vec3& point) {
    if (listeners.empty()) return;
    GameEvent e;
    e.name = name;
    e.point = point;
    Emit(e);
}

void GameEvents::EmitActive(const GameObject& object, bool on) {
    if (listeners.empty()) return;
    GameEvent e;
    e.name = "active";
    e.object = &object;
    e.on = on;
    Emit(e);
}

void GameEvents::Emit(const GameEvent& event) {
    if (listeners.empty()) return;
    ++emitting;
    const size_t count = listeners.size();
    for (size_t i = 0; i < count && i < listeners.size(); ++i) {
        // A copy, so a listener that unsubscribes itself finishes its own call safely.
        if (Listener l = listeners[i].listener) l(event);
    }
    if (--emitting == 0) std::erase_if(listeners, [](const Entry& e) { return !e.listener; });
}

}  // namespace engine
