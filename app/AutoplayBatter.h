#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace app {

// Plays the part of a player's finger: for each delivery it picks a swipe direction and the
// moment to swipe, and swipes through the same touch input a person uses. It reads only what
// the screen shows, the way a player watches it: the aim cursor's side, the fielders, the
// ball's flight. Skill (0 to 1) sets how often it reads the cursor's side right, how closely
// its timing falls a little before the ball pitches, and how often and how well it aims at
// the widest gap in the field. It has its own random source so that the game's draws are the
// same with or without it.
class AutoplayBatter : public engine::Component {
  public:
    AutoplayBatter(float skill, std::uint32_t seed);

    // In place of a skill: the person of a first try, who always swipes to the side the
    // delivery comes down on and swipes as he sees the ball pitch, give or take 80 ms.
    static constexpr float kPerson = -1;

    void OnFrame() override;

    // Swipes made so far, and how many went to the delivery's side.
    int swipes() const { return swipeCount; }
    int swipesOnDeliverySide() const { return onSideCount; }

  private:
    enum class Phase { Waiting, Planned, Swiping };

    void Plan(bool tutorialPrompt);
    void StartSwipe();
    void AdvanceSwipe();

    float skill;
    bool person;
    engine::Random rng;
    Phase phase = Phase::Waiting;
    bool windowWasOpen = false;
    double swipeAt = 0;  // game time (or real time at a frozen prompt) to start the swipe
    bool useRealTime = false;
    std::string side;        // "Left" or "Right": the shot side the swipe asks for
    float angleDegrees = 0;  // direction of the swipe on screen
    int swipeFrame = 0;
    int swipeCount = 0;
    int onSideCount = 0;
};

}  // namespace app
