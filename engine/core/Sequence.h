#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Sequencer;

// What a suspended sequence waits for before its next step.
enum class WaitKind { NextFrame, GameTime, RealTime, Until };

// A timed sequence: a C++20 coroutine that runs across frames. Its owner component starts it
// (by handle or by name); the scene's sequencer resumes it when its wait is over.
class Sequence {
  public:
    struct promise_type {
        Sequencer* sequencer = nullptr;
        WaitKind waitKind = WaitKind::NextFrame;
        double wakeAt = 0;
        std::function<bool()> until;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // A sequence does nothing until it is started.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle Get() const { return handle; }

  private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Identifies one started sequence; 0 is none.
using SequenceId = std::uint64_t;

namespace detail {
double SequencerGameTime(const Sequencer& s);
double SequencerRealTime(const Sequencer& s);
}  // namespace detail

// co_await Wait(s): resumes once s seconds of game time have passed (the time scale slows or
// stops it).
struct Wait {
    explicit Wait(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::GameTime;
        p.wakeAt = detail::SequencerGameTime(*p.sequencer) + seconds;
    }
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): resumes once s seconds of real time have passed, whatever the
// time scale.
struct WaitRealtime {
    explicit WaitRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::RealTime;
        p.wakeAt = detail::SequencerRealTime(*p.sequencer) + seconds;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitKind = WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resumes in the first later frame in which pred() is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> pred) : pred(std::move(pred)) {}
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().waitKind = WaitKind::Until;
        h.promise().until = std::move(pred);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
