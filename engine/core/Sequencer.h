#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
struct Time;

// Runs the timed sequences and delayed calls of one scene. Each belongs to a component.
class Sequencer {
  public:
    explicit Sequencer(const Time& time) : time(time) {}
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;
    ~Sequencer();

    // Starts a sequence and runs its first step at once, up to its first wait.
    SequenceId Start(Component& owner, std::string name, Sequence sequence);
    // Stops every running sequence of that owner and name. A sequence stopped while its own
    // step is running ends at its next suspension.
    void Stop(const Component& owner, std::string_view name);
    void Stop(SequenceId id);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    int RunningCount() const;

    // Calls fn once after delay seconds of game time, under a name the owner can cancel.
    void Invoke(Component& owner, std::string name, double delay, std::function<void()> fn);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelAllInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // Forgets everything the owner started: its component is going away.
    void Forget(const Component& owner);

    // Resumes every sequence whose wait is over and fires due delayed calls.
    void ResumeDue();

    double GameTime() const;
    double RealTime() const;

  private:
    struct Entry {
        SequenceId id;
        const Component* owner;
        std::string name;
        Sequence sequence;
        bool stopped = false;
        bool running = false;
        int suspendedFrame = -1;
    };
    struct Delayed {
        const Component* owner;
        std::string name;
        double dueAt;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void Step(Entry& entry);
    bool IsDue(const Entry& entry, int frame) const;
    void Sweep();

    const Time& time;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Delayed>> delayed;
    SequenceId nextId = 1;
};

}  // namespace engine
