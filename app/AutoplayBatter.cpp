#include "app/AutoplayBatter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/FieldingPositionsManager.h"

namespace app {
namespace {

// A swipe lasts this many frames from touch-down to lift, about a tenth of a second.
constexpr int kSwipeFrames = 6;
// The swipe window opens 2.1 s before the release, and the ball then flies 1 s to its bounce.
constexpr double kWindowToRelease = 2.1;
constexpr double kFlightToBounce = 1.0;
// How long before the ball pitches the skilled autoplay batter means to lift his finger.
constexpr double kLiftBeforePitch = 0.25;
constexpr int kFinger = 7;

// A normally distributed draw from two uniform ones.
float Gaussian(engine::Random& rng) {
    const float u1 = std::max(rng.value(), 1e-6f);
    const float u2 = rng.value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

// A swipe's lift above flat toward its side's edge ("steer", in degrees: 0 flat, + up, -
// down) turns the shot: a "Left" shot heads at yaw 90 - steer, a "Right" one at 270 + steer,
// and the bat's sideways lift carries a "Left" shot some 10 degrees finer and a "Right" one
// some 20 degrees squarer than its yaw. Bearings as the shots use them: 0 behind the
// wicket, 90 the leg side, 180 straight.
constexpr float kSteerLow = -75;
constexpr float kSteerHigh = 40;
float ShotBearing(const std::string& side, float steer) {
    return side == "Left" ? 90 - steer - 10 : 270 + steer + 20;
}

float SwipeAngle(const std::string& side, float steer) {
    if (side == "Left") return steer;
    return steer >= 0 ? 180 - steer : -180 - steer;
}

// How far the nearest fielder stands from where a shot along a bearing comes down: from the
// stretch of its line kLandingNear to kLandingFar from the wicket, the room a batter looking
// at the field sees in that direction.
constexpr float kLandingNear = 5;
constexpr float kLandingFar = 70;
float RoomAlong(float bearing, const engine::Vec3& wicket) {
    const auto* field = game::FieldingPositionsManager::instance;
    if (!field) return 0;
    const float r = bearing * 3.1415927f / 180.0f;
    const engine::Vec3 dir(std::sin(r), 0, std::cos(r));
    float room = 1e9f;
    for (const engine::Transform* f : field->fielders) {
        if (!f || !f->gameObject->activeInHierarchy()) continue;
        engine::Vec3 gap = f->position() - wicket;
        gap.y = 0;
        const float along = std::clamp(glm::dot(gap, dir), kLandingNear, kLandingFar);
        room = std::min(room, glm::length(gap - dir * along));
    }
    return room;
}

}  // namespace

AutoplayBatter::AutoplayBatter(float skill, std::uint32_t seed)
    : skill(std::clamp(skill, 0.0f, 1.0f)), person(skill == kPerson), rng(seed ^ 0x5eed0a7fu) {}

void AutoplayBatter::OnFrame() {
    auto* bats = game::BatsmanManager::instance;
    auto* bowling = game::BowlingManager::instance;
    if (!bats || !bowling) return;

    const bool windowOpen = bats->giveInputOnce && bats->playerCanGiveInput;
    const bool prompt = bowling->tutorialMode && bowling->canvasTutorial &&
                        bowling->canvasTutorial->activeInHierarchy();
    if (windowOpen && !windowWasOpen && phase == Phase::Waiting) Plan(prompt);
    windowWasOpen = windowOpen;

    switch (phase) {
        case Phase::Waiting:
            break;
        case Phase::Planned: {
            if (!windowOpen) {  // the window closed before the finger moved: a missed ball
                phase = Phase::Waiting;
                break;
            }
            const double now = useRealTime ? time().realtimeSinceStartup : time().time;
            if (now + 1e-9 >= swipeAt) StartSwipe();
            break;
        }
        case Phase::Swiping:
            AdvanceSwipe();
            break;
    }
}

void AutoplayBatter::Plan(bool tutorialPrompt) {
    // The side is read off the screen: the aim cursor lies on the side the ball comes down on
    // (the leg side, x > 0, for the "Left" shots). A weaker player misreads it now and then.
    const game::BowlingManager& bowling = *game::BowlingManager::instance;
    const bool cursorOnLeg =
        bowling.cursorObj ? bowling.cursorObjNewPos.x > 0 : bowling.bowledForThisSide != "Right";
    const std::string seen = cursorOnLeg ? "Left" : "Right";
    const bool readRight = person || rng.value() <= 0.5f + 0.5f * skill;
    side = readRight ? seen : (seen == "Left" ? "Right" : "Left");

    // A Left shot is a swipe toward the screen's right edge, a Right shot toward the left.
    // A player who reads the field swipes toward the widest gap he sees, as well as his hand
    // allows; otherwise the swipe goes anywhere on its side. Looking for the gap comes with
    // practice: a beginner seldom does it (one swipe in three at skill 0.5), and when he does
    // his hand strays by half a quadrant; the best nearly always, to within a few degrees.
    float steer = rng.Range(-45.0f, 45.0f);
    if (!person && rng.value() < std::pow(skill, 1.5f)) {
        const engine::Vec3 wicket = game::BatsmanManager::instance->transform().position();
        float best = -1;
        for (float s = kSteerLow; s <= kSteerHigh; s += 5) {
            const float room = RoomAlong(ShotBearing(side, s), wicket);
            if (room > best) {
                best = room;
                steer = s;
            }
        }
        steer = std::clamp(steer + 60.0f * (1.0f - skill) * Gaussian(rng), -89.0f, 89.0f);
    }
    angleDegrees = SwipeAngle(side, steer);

    if (tutorialPrompt) {
        // The game stands still at the prompt: a person reads it, then swipes.
        useRealTime = true;
        swipeAt = time().realtimeSinceStartup + rng.Range(0.3f, 0.8f);
    } else if (person) {
        // The finger lifts as the ball is seen to pitch, one second after the release.
        useRealTime = false;
        const double lift = kWindowToRelease + kFlightToBounce + 0.08 * Gaussian(rng);
        swipeAt = time().time + std::max(0.0, lift - kSwipeFrames / 60.0);
    } else {
        // The finger means to lift a quarter of a second before the ball pitches, as a player
        // who watches it come down does. His timing scatters about that by 40 ms + 0.4 s x
        // the square root of (1 - skill): 0.32 s at skill 0.5, 0.22 s at 0.8, 0.13 s at 0.95.
        // A finger lifted much after the pitch is graded "Late" or comes after the swing
        // point, and the ball goes by: one ball in seven at skill 0.5, one in twenty at 0.8,
        // hardly any at 0.95.
        useRealTime = false;
        const double lift = kWindowToRelease + kFlightToBounce - kLiftBeforePitch;
        const double scatter = 0.04 + 0.4 * std::sqrt(1.0 - skill);
        const double offset = std::clamp(lift + scatter * Gaussian(rng), 0.0, 4.0);
        swipeAt = time().time + std::max(0.0, offset - kSwipeFrames / 60.0);
    }
    phase = Phase::Planned;
}

void AutoplayBatter::StartSwipe() {
    const engine::Input& in = input();
    const engine::Vec2 start(in.screenWidth() * 0.5f, in.screenHeight() * 0.35f);
    scene().input.TouchDown(kFinger, start);
    swipeFrame = 0;
    phase = Phase::Swiping;
    ++swipeCount;
    if (side == game::BowlingManager::instance->bowledForThisSide) ++onSideCount;
}

void AutoplayBatter::AdvanceSwipe() {
    const engine::Input& in = input();
    const float length = in.screenWidth() * 0.3f;
    const float radians = angleDegrees * 3.1415927f / 180.0f;
    const engine::Vec2 start(in.screenWidth() * 0.5f, in.screenHeight() * 0.35f);
    const engine::Vec2 dir(std::cos(radians), std::sin(radians));
    ++swipeFrame;
    const float t = static_cast<float>(swipeFrame) / kSwipeFrames;
    const engine::Vec2 at = start + dir * (length * std::min(t, 1.0f));
    if (swipeFrame < kSwipeFrames) {
        scene().input.TouchMove(kFinger, at);
    } else {
        scene().input.TouchUp(kFinger, at);
        phase = Phase::Waiting;
    }
}

}  // namespace app
