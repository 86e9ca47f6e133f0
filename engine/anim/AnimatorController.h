#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// A state of an animator: a clip (or, for a figure without clips yet, just a length) played at
// a speed.
struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;
    float length = 1;      // seconds, used when there is no clip
    bool looping = false;  // used when there is no clip
    float speed = 1;

    float Length() const;
    bool Loops() const;
};

// An integer the game sets to steer an animator, with its starting value.
struct AnimatorParameter {
    std::string name;
    int defaultValue = 0;
};

// A move from one state to another. It fires when its conditions hold: the parameter (if one
// is named) equals the value, and (when atEnd is set) the from-state is a one-shot that has
// played to its end. An empty from means any state; an empty to means the default state.
// A transition never fires into the state already playing.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    int equals = 0;
    bool atEnd = false;
};

// The states, parameters and transitions that a family of figures shares. Many animators may
// use one controller; each keeps its own current state and parameter values. A state keeps the
// name it was added with.
class AnimatorController {
  public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) : name(std::move(name)) {}

    std::string name;
    // The state an animator starts in; the first state added unless set.
    std::string defaultState;

    // Adds a state that plays a clip; its length and looping are the clip's. The reference
    // lasts until the next state is added.
    AnimatorState& AddState(std::string stateName, const AnimationClip& clip, float speed = 1);
    // Adds a state without a clip that lasts length seconds.
    AnimatorState& AddState(std::string stateName, float length, bool looping, float speed = 1);
    void AddParameter(std::string parameterName, int defaultValue = 0);
    // Adds a transition; one naming an unknown state or parameter logs an error and is dropped.
    void AddTransition(AnimatorTransition transition);
    // From a state to another when the parameter equals the value.
    void AddTransition(std::string from, std::string to, std::string parameter, int equals) {
        AddTransition(AnimatorTransition{std::move(from), std::move(to), std::move(parameter),
                                         equals, false});
    }
    // From any state to one when the parameter equals the value.
    void AddAnyStateTransition(std::string to, std::string parameter, int equals) {
        AddTransition(AnimatorTransition{"", std::move(to), std::move(parameter), equals, false});
    }
    // From a one-shot state, when it ends, back to the default state.
    void AddExitTransition(std::string from) {
        AddTransition(AnimatorTransition{std::move(from), "", "", 0, true});
    }

    // Index of the state of that name, or -1.
    int FindState(std::string_view stateName) const;
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    // Index of the default state, or -1 when there are no states.
    int DefaultStateIndex() const;

    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    // Changes whenever a state, parameter or transition is added, so animators know to look
    // their transitions' states and parameters up again.
    std::uint64_t revision() const { return changes; }

  private:
    AnimatorState& Add(AnimatorState state);

    // Unique to the controller's contents: a copy shares it until either is changed.
    std::uint64_t changes = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
