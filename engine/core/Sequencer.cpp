/*
 * Runs coroutines and delayed calls against the scene's clocks. Start steps a sequence to its
 * first wait, and ResumeDue, called once a frame, steps those whose wait is over, then fires due
 * calls, then sweeps. Stopping and cancelling set flags and leave the list entries in place, so
 * both can be done from inside a running sequence or call without disturbing the loops.
 */
#include "engine/core/Sequencer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 s; a wait that ends on a frame boundary must not slip a frame
// because of rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
double SequencerGameTime(const Sequencer& s) {
    return s.GameTime();
}
double SequencerRealTime(const Sequencer& s) {
    return s.RealTime();
}
}  // namespace detail

Sequencer::~Sequencer() {
    // Frames are destroyed while suspended; none is running once the scene goes away.
    entries.clear();
}

double Sequencer::GameTime() const {
    return time.time;
}
double Sequencer::RealTime() const {
    return time.realtimeSinceStartup;
}

SequenceId Sequencer::Start(Component& owner, std::string name, Sequence sequence) {
    if (!sequence.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->sequence = std::move(sequence);
    // The entry lives on the heap, so this reference stays good even if the first step starts more
    // sequences and the vector grows.
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    const SequenceId id = ref.id;
    Step(ref);
    return id;
}

void Sequencer::Step(Entry& entry) {
    auto handle = entry.sequence.Get();
    // Must be set before resuming: Wait and WaitRealtime read the clock through it when they
    // suspend.
    handle.promise().sequencer = this;
    // While this is set, Stop only marks the entry, because destroying a coroutine frame that is
    // executing is undefined behaviour.
    entry.running = true;
    handle.resume();
    entry.running = false;
    // Keeps the sequence from being stepped again in this frame: one that suspends in frame 7
    // resumes in frame 8 at the earliest, even after Wait(0).
    entry.suspendedFrame = time.frameCount;
    if (handle.done()) entry.stopped = true;
    // The frame is suspended again, so a stop asked for during the step can now be honoured.
    if (entry.stopped) entry.sequence = Sequence();
}

static bool Matches(const Component* owner, std::string_view name, const Component* o,
                    const std::string& n) {
    return owner == o && name == n;
}

void Sequencer::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries) {
        if (e->stopped || !Matches(&owner, name, e->owner, e->name)) continue;
        e->stopped = true;
        // Destroying a suspended frame also destroys the coroutine's locals at once; the entry
        // itself stays until Sweep.
        if (!e->running) e->sequence = Sequence();
    }
}

void Sequencer::Stop(SequenceId id) {
    for (auto& e : entries) {
        if (e->id != id || e->stopped) continue;
        e->stopped = true;
        if (!e->running) e->sequence = Sequence();
    }
}

void Sequencer::StopAll(const Component& owner) {
    for (auto& e : entries) {
        if (e->owner != &owner || e->stopped) continue;
        e->stopped = true;
        if (!e->running) e->sequence = Sequence();
    }
}

// Running here means not yet stopped, so a sequence that is merely waiting counts too, unlike
// Entry::running.
bool Sequencer::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
        return !e->stopped && Matches(&owner, name, e->owner, e->name);
    });
}

int Sequencer::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; }));
}

void Sequencer::Invoke(Component& owner, std::string name, double delay, std::function<void()> fn) {
    auto d = std::make_unique<Delayed>();
    d->owner = &owner;
    d->name = std::move(name);
    d->dueAt = time.time + delay;
    d->fn = std::move(fn);
    delayed.push_back(std::move(d));
}

void Sequencer::CancelInvoke(const Component& owner, std::string_view name) {
    for (auto& d : delayed)
        if (d->owner == &owner && d->name == name) d->cancelled = true;
}

void Sequencer::CancelAllInvokes(const Component& owner) {
    for (auto& d : delayed)
        if (d->owner == &owner) d->cancelled = true;
}

bool Sequencer::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(delayed.begin(), delayed.end(), [&](const auto& d) {
        return !d->cancelled && d->owner == &owner && d->name == name;
    });
}

// Entries hold a raw owner pointer, so this has to happen before the component dies. A sequence of
// the owner that is executing now still runs on to its next suspension.
void Sequencer::Forget(const Component& owner) {
    StopAll(owner);
    CancelAllInvokes(owner);
}

bool Sequencer::IsDue(const Entry& e, int frame) const {
    // Done is also true for an empty handle, so the promise read below belongs to a live frame.
    if (e.stopped || e.running || e.sequence.Done() || e.suspendedFrame >= frame) return false;
    const auto& p = e.sequence.Get().promise();
    switch (p.waitKind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            // With wakeAt 0.5 and a clock that summed to 0.4999999, the wait ends in this frame
            // and not the next.
            return time.time + kTimeEpsilon >= p.wakeAt;
        case WaitKind::RealTime:
            return time.realtimeSinceStartup + kTimeEpsilon >= p.wakeAt;
        case WaitKind::Until:
            // The predicate is polled once per frame here, and an empty one counts as true.
            return !p.until || p.until();
    }
    return false;
}

void Sequencer::ResumeDue() {
    const int frame = time.frameCount;
    // Entries may be added while stepping; those already ran their first step this frame.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = *entries[i];
        if (IsDue(e, frame)) Step(e);
    }
    // Taken after the sequences ran, so a call they queue can still fire in this pass, while one
    // queued by a delayed call waits for the next frame even with delay 0.
    const size_t count = delayed.size();
    for (size_t i = 0; i < count; ++i) {
        Delayed& d = *delayed[i];
        if (d.cancelled || time.time + kTimeEpsilon < d.dueAt) continue;
        // Marked before the call, so fn sees its own name as no longer pending and can queue
        // itself again.
        d.cancelled = true;
        auto fn = std::move(d.fn);
        fn();
    }
    Sweep();
}

void Sequencer::Sweep() {
    // An entry in the middle of its step is kept, since Step still writes to it after the
    // coroutine returns.
    std::erase_if(entries, [](const auto& e) { return e->stopped && !e->running; });
    std::erase_if(delayed, [](const auto& d) { return d->cancelled; });
}

}  // namespace engine
