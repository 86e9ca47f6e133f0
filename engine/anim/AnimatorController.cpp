/*
 * Holds the states, parameters and transitions that animators read by index. Entries are only
 * appended or replaced in place, so an index once given out keeps its meaning. Every accepted
 * addition takes a new revision, which tells animators to look their names up again. States and
 * parameters must be added before the transitions that name them.
 */
#include "engine/anim/AnimatorController.h"

#include <atomic>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::uint64_t NextRevision() {
    // Shared by all controllers, so two that were filled separately never carry the same number.
    // It starts at 1 because 0 belongs to a controller with nothing added.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

float AnimatorState::Length() const {
    return clip ? clip->length : length;
}
bool AnimatorState::Loops() const {
    return clip ? clip->looping : looping;
}

AnimatorState& AnimatorController::Add(AnimatorState state) {
    changes = NextRevision();
    if (int existing = FindState(state.name); existing >= 0) {
        Log::Error("AnimatorController " + name + ": state " + state.name +
                   " added twice; the later one is kept");
        // Replacing in place keeps the state's index, so an animator now in that state carries on
        // with the new contents.
        states[static_cast<size_t>(existing)] = std::move(state);
        return states[static_cast<size_t>(existing)];
    }
    // Has to read the name before the move below empties it.
    if (states.empty() && defaultState.empty()) defaultState = state.name;
    states.push_back(std::move(state));
    return states.back();
}

AnimatorState& AnimatorController::AddState(std::string stateName, const AnimationClip& clip,
                                            float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    // Only the address is kept, so the clip must outlive its use by this controller.
    s.clip = &clip;
    s.speed = speed;
    return Add(std::move(s));
}

AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool looping,
                                            float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.looping = looping;
    s.speed = speed;
    return Add(std::move(s));
}

void AnimatorController::AddParameter(std::string parameterName, int defaultValue) {
    changes = NextRevision();
    for (AnimatorParameter& p : parameters) {
        if (p.name == parameterName) {
            // Animators that already hold a value for this parameter keep it until they restart.
            p.defaultValue = defaultValue;
            return;
        }
    }
    parameters.push_back(AnimatorParameter{std::move(parameterName), defaultValue});
}

void AnimatorController::AddTransition(AnimatorTransition t) {
    auto reject = [&](const std::string& why) {
        Log::Error("AnimatorController " + name + ": transition dropped, " + why);
    };
    if (!t.from.empty() && FindState(t.from) < 0) return reject("no state named " + t.from);
    if (!t.to.empty() && FindState(t.to) < 0) return reject("no state named " + t.to);
    if (!t.parameter.empty() && !FindParameter(t.parameter))
        return reject("no parameter named " + t.parameter);
    // Without a parameter or atEnd the transition would hold on every check and leave its state at
    // once.
    if (t.parameter.empty() && !t.atEnd) return reject("it has no condition");
    // Reached only when nothing was rejected, so a dropped transition causes no new lookups.
    changes = NextRevision();
    transitions.push_back(std::move(t));
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

int AnimatorController::DefaultStateIndex() const {
    const int i = FindState(defaultState);
    // If defaultState names no state, the first one stands in.
    return i >= 0 ? i : (states.empty() ? -1 : 0);
}

}  // namespace engine
