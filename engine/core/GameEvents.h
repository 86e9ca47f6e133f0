#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Something the game says happened, for whoever watches it from outside (a report, a scripted
// player). Names are plain words chosen by whoever emits them; the scene itself says "active"
// whenever an object's own active flag changes. The texts a listener is handed live only for
// the call.
struct GameEvent {
    std::string_view name;
    // "active": the object and its own flag now.
    const GameObject* object = nullptr;
    bool on = false;
    // A word the event carries, such as an outcome label or a result.
    std::string_view text;
    // A place in the world the event is about.
    Vec3 point{0, 0, 0};
};

// The scene's event line: the game emits, listeners hear each event at once, in the order
// they subscribed. The game never depends on anyone listening.
class GameEvents {
  public:
    using Listener = std::function<void(const GameEvent&)>;

    // Returns the id that Unsubscribe takes. A listener added during an emit hears the next
    // event, not the current one.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    void Emit(const GameEvent& event);
    // The usual shapes: a bare event or one with a word; one about a place; an object's
    // activity.
    void Emit(std::string_view name, std::string_view text = {});
    void Emit(std::string_view name, const Vec3& point);
    void EmitActive(const GameObject& object, bool on);

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
    int emitting = 0;
};

// Keeps a subscription for as long as it lives.
class GameEventSubscription {
  public:
    GameEventSubscription() = default;
    GameEventSubscription(GameEvents& events, GameEvents::Listener listener)
        : events(&events), id(events.Subscribe(std::move(listener))) {}
    GameEventSubscription(const GameEventSubscription&) = delete;
    GameEventSubscription& operator=(const GameEventSubscription&) = delete;
    GameEventSubscription(GameEventSubscription&& other) noexcept { *this = std::move(other); }
    GameEventSubscription& operator=(GameEventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            events = other.events;
            id = other.id;
            other.events = nullptr;
        }
        return *this;
    }
    ~GameEventSubscription() { Reset(); }

  private:
    void Reset() {
        if (events) events->Unsubscribe(id);
        events = nullptr;
    }
    GameEvents* events = nullptr;
    int id = 0;
};

}  // namespace engine
