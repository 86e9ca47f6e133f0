/*
 * Runs one object's way through the states of a shared AnimatorController. Bind notices a changed
 * controller and starts over; after that, states and parameters are handled as indices into the
 * controller's lists. Each Advance adds time, writes the pose if it moved, then tries the
 * transitions, and SetInteger tries them at once as well. Enter is the single way into a state
 * once Restart has chosen the first.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Animator::Bind() {
    // Only the pointer is compared, so adding to the same controller does not restart the
    // animator. A change to nullptr also restarts, which clears the old state.
    if (bound != controller) {
        bound = controller;
        Restart();
    }
    return bound != nullptr;
}

void Animator::Restart() {
    values.clear();
    current = -1;
    stateTime = 0;
    sampledState = -1;
    playing = true;
    if (!bound) return;
    for (const auto& p : bound->Parameters()) values.push_back(p.defaultValue);
    current = bound->DefaultStateIndex();
}

void Animator::Enter(int stateIndex, float stateSeconds) {
    current = stateIndex;
    stateTime = stateSeconds;
    // Forgetting the last pose makes the next Advance write one, even if the state and its local
    // time come out the same.
    sampledState = -1;
}

bool Animator::Ended() const {
    const AnimatorState* s = currentState();
    // Advance caps a one-shot's time at exactly its length, so this comparison is met at the end.
    return s && !s->Loops() && stateTime >= s->Length();
}

const AnimatorState* Animator::currentState() const {
    if (!controller) return nullptr;
    // Before the first use of a controller, the state it will start in.
    const int index = controller == bound ? current : controller->DefaultStateIndex();
    return index < 0 ? nullptr : &controller->States()[static_cast<size_t>(index)];
}

int Animator::ParameterIndex(std::string_view name) const {
    if (!controller) return -1;
    const auto& params = controller->Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string_view Animator::currentStateName() const {
    const AnimatorState* s = currentState();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    if (!s || controller != bound) return 0;
    const float length = s->Length();
    // A state without length counts as finished, which also avoids dividing by zero. Otherwise a
    // looping state of 2 seconds reads 2.5 after 5 seconds.
    if (length <= 0) return 1;
    return static_cast<float>(stateTime / length);
}

bool Animator::Play(std::string_view stateName) {
    if (!Bind()) {
        Log::Error("Animator on " + gameObject().name + ": no controller to play " +
                   std::string(stateName));
        return false;
    }
    const int index = bound->FindState(stateName);
    if (index < 0) {
        Log::Error("Animator on " + gameObject().name + ": no state named " +
                   std::string(stateName));
        return false;
    }
    if (index != current || Ended()) Enter(index);
    playing = true;
    Track();
    return true;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!Play(stateName)) return false;
    const AnimatorState& s = bound->States()[static_cast<size_t>(current)];
    // Replaces the time the first Play left, so the state restarts even if it was already running.
    // In a 2 second state, 0.5 starts at 1 second; negative times start at 0.
    Enter(current, std::max(0.0f, normalizedTime) * s.Length());
    return true;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Bind comes first so that the index, looked up in controller, belongs to the same controller
    // as values.
    const int index = Bind() ? ParameterIndex(name) : -1;
    if (index < 0) {
        Log::Error("Animator on " + gameObject().name + ": no parameter named " +
                   std::string(name));
        return;
    }
    values[static_cast<size_t>(index)] = value;
    FireTransition();
}

int Animator::GetInteger(std::string_view name) const {
    return ValueAt(ParameterIndex(name));
}

int Animator::ValueAt(int index) const {
    if (index < 0) return 0;
    const auto i = static_cast<size_t>(index);
    // A parameter added to the controller after this animator started has its default.
    return controller == bound && i < values.size() ? values[i]
                                                    : controller->Parameters()[i].defaultValue;
}

void Animator::Stop() {
    playing = false;
}

void Animator::ResolveTransitions() {
    // The pointer tells controllers apart and the revision tells their contents apart; both must
    // match to reuse the indices.
    if (resolvedFor == bound && resolvedRevision == bound->revision()) return;
    resolvedFor = bound;
    resolvedRevision = bound->revision();
    resolved.clear();
    for (const AnimatorTransition& t : bound->Transitions()) {
        ResolvedTransition r{};
        r.from = t.from.empty() ? kUnnamed : bound->FindState(t.from);
        r.to = t.to.empty() ? kUnnamed : bound->FindState(t.to);
        // ParameterIndex searches controller rather than bound. The two are the same here because
        // Advance and SetInteger call Bind before firing.
        r.parameter = t.parameter.empty() ? kUnnamed : ParameterIndex(t.parameter);
        r.equals = t.equals;
        r.atEnd = t.atEnd;
        resolved.push_back(r);
    }
}

bool Animator::FireTransition() {
    if (!bound || current < 0) return false;
    ResolveTransitions();
    // Every condition is a plain test, so the cheap ones go first.
    for (const ResolvedTransition& t : resolved) {
        if (t.from != kUnnamed && t.from != current) continue;
        if (t.atEnd && !Ended()) continue;
        if (t.parameter != kUnnamed && ValueAt(t.parameter) != t.equals) continue;
        // The default state is looked up at firing time, since defaultState can be assigned
        // without changing the revision.
        const int target = t.to == kUnnamed ? bound->DefaultStateIndex() : t.to;
        // Moves on to the next transition instead of stopping, so an any-state transition whose
        // condition stays true neither restarts its own state every frame nor blocks later ones.
        if (target < 0 || target == current) continue;
        // One transition per call: a chain of several needs further calls, and earlier added ones
        // win.
        Enter(target);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!Bind() || current < 0 || !playing) return;
    const AnimatorState& s = bound->States()[static_cast<size_t>(current)];
    // A delta of 0.1 at speed 2 in a state of speed 0.5 adds 0.1 seconds. A looping state's time
    // is left unwrapped, for normalizedTime to count loops; LocalTime wraps it for the pose.
    stateTime += static_cast<double>(deltaTime) * speed * s.speed;
    if (!s.Loops()) stateTime = std::min(stateTime, static_cast<double>(s.Length()));
    // The pose first, so a one-shot that ends now shows its last pose before a transition.
    if (s.clip) {
        const float local = s.clip->LocalTime(stateTime);
        // A one-shot resting at its end yields the same local time each frame, so its pose is not
        // written again.
        if (current != sampledState || local != sampledTime) {
            Pose(*s.clip, local);
            sampledState = current;
            sampledTime = local;
        }
    }
    FireTransition();
}

void Animator::OnDeactivate() {
    // Restart resets parameters as well as the state but writes no pose, so the bones stay as they
    // are until the next Advance.
    if (!keepStateOnDisable && Bind()) Restart();
}

}  // namespace engine
