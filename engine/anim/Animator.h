#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"

namespace engine {

class AnimatorController;
struct AnimatorState;

// Plays a figure's states by name and moves between them on its controller's transitions.
// The current state's clip poses the bones under the animator's object at the end of every
// frame; clips key the bones, not the figure's root, so game code still moves the figure.
//
// Time in a state runs at speed times the state's speed; a one-shot state holds its last pose
// at its end until a transition or a Play moves on. The animator starts in the controller's
// default state with every parameter at its default, and goes back to that start whenever its
// object is deactivated (unless keepStateOnDisable is set).
class Animator : public AnimationDriver {
  public:
    // Shared, not owned. Changing it starts the animator afresh with the new controller.
    const AnimatorController* controller = nullptr;
    float speed = 1;
    bool keepStateOnDisable = false;

    // Moves to the state of that name from its start, and resumes after Stop. The state that is
    // playing already goes on without restarting, unless it is a one-shot that has ended. An
    // unknown state logs an error and changes nothing (false).
    bool Play(std::string_view stateName);
    // Moves to the state at a normalized time (0 = start, 1 = end), restarting it if current.
    bool Play(std::string_view stateName, float normalizedTime);
    // Sets an integer parameter and fires the first transition that now holds. An unknown
    // parameter logs an error and changes nothing.
    void SetInteger(std::string_view name, int value);
    // The parameter's value; 0 for an unknown one.
    int GetInteger(std::string_view name) const;
    // Holds the current pose; time stops until the next Play.
    void Stop();

    bool isPlaying() const { return playing; }
    // The current state, or nullptr without a controller or states.
    const AnimatorState* currentState() const;
    // The current state's name, or "" when there is none.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Time in the current state over its length: 0 at the start, 1 at the end of a one-shot;
    // a looping state counts on past 1 with every loop.
    float normalizedTime() const;

    void Advance(float deltaTime) override;
    void OnDeactivate() override;

  private:
    // Follows a change of controller; true when there is a controller to work with.
    bool Bind();
    void Restart();
    void Enter(int stateIndex, float stateSeconds = 0);
    bool Ended() const;
    int ParameterIndex(std::string_view name) const;
    // The value of the parameter at that index; 0 for -1.
    int ValueAt(int index) const;
    // Takes the first transition whose conditions hold; false when none does.
    bool FireTransition();
    // Brings the transitions' state and parameter indices up to date with the controller.
    void ResolveTransitions();

    // A transition of the bound controller with its names looked up.
    // Indices are -1 where a name is not found, or kUnnamed where none is given: any state
    // for from, the default state for to, no condition for the parameter.
    struct ResolvedTransition {
        int from;
        int to;
        int parameter;
        int equals;
        bool atEnd;
    };
    static constexpr int kUnnamed = -2;

    const AnimatorController* bound = nullptr;
    std::vector<int> values;  // parallel to the controller's parameters
    int current = -1;
    double stateTime = 0;
    bool playing = true;
    // The last pose written, to skip writing the same pose again while nothing moves.
    int sampledState = -1;
    float sampledTime = -1;
    // The transitions of `resolvedFor` as its revision `resolvedRevision` had them.
    std::vector<ResolvedTransition> resolved;
    const AnimatorController* resolvedFor = nullptr;
    std::uint64_t resolvedRevision = 0;
};

}  // namespace engine
