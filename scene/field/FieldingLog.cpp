#include "scene/field/FieldingLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/OverManager.h"
#include "scene/field/RunLayers.h"

namespace scene::field {

using engine::Vec3;

namespace {

float Horizontal(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Bearing of a horizontal direction the way the shots use it: 0 toward +z, 90 toward +x.
float Bearing(const Vec3& v) {
    float b = std::atan2(v.x, v.z) * 180.0f / 3.1415927f;
    return b < 0 ? b + 360 : b;
}

std::string Word(const std::string& text) {
    return text.empty() ? "-" : text;
}

}  // namespace

FieldingLog::Count FieldingLog::Now() {
    const auto* overs = game::OverManager::instance;
    if (!overs) return {};
    return {overs->currentOver, overs->currentOverBallCount, overs->currentWickets,
            overs->currentRuns};
}

void FieldingLog::OnWire() {
    last = counted = Now();
}

void FieldingLog::OnFrame() {
    Watch();
    const Count now = Now();
    const int balls = 6 * now.over + now.ball;
    const int lastBalls = 6 * last.over + last.ball;
    if (balls == lastBalls + 1) {
        WriteBall(counted, now);
        story = Story();
    }
    // A count that jumps, as when a challenge sets up its over, is no ball bowled.
    if (balls != lastBalls) counted = now;
    last = now;
}

void FieldingLog::Watch() {
    const auto* bowling = game::BowlingManager::instance;
    const auto* bats = game::BatsmanManager::instance;
    if (!bowling || !bats || !bowling->ballProps || !bowling->ballBody) return;
    const game::BallCollision& ball = *bowling->ballProps;
    const BallState now{ball.transform().position(), bowling->ballBody->velocity()};

    // A new delivery's counters start again from nothing.
    if (ball.noOfTimesBallCollidedWithBat < lastBatContacts) lastBatContacts = 0;
    if (ball.noOfTimesItBounced < lastBounces) lastBounces = 0;
    if (ball.noOfTimesBallContactedWithStump < lastStumps) lastStumps = 0;

    if (bats->isPlayerInputAvail && !wasSwiped) {
        story.swiped = true;
        story.chose = bats->playerChoseToHitThisSide;
        story.delivered = bowling->bowledForThisSide;
        story.grade = bowling->ballTimeState;
        story.angle = bats->swipeAngle;
        story.difficulty = bowling->currentTargetCategory;
    }
    wasSwiped = bats->isPlayerInputAvail;
    if (story.difficulty.empty()) story.difficulty = bowling->currentTargetCategory;

    // The shot's force acts in the next physics step: the launch is the first move after it.
    if (story.hit && !story.launchSeen && glm::length(now.velocity) > 0.5f) {
        story.launch = now.velocity;
        story.launchSeen = true;
    }
    if (ball.noOfTimesBallCollidedWithBat > 0 && lastBatContacts == 0) {
        story.hit = true;
        story.played = bats->batsManHittedOn;
        story.power = bowling->powerFactor;
        spotsAtHit.clear();
        for (const engine::Transform* f : fielders) spotsAtHit.push_back(f->position());
    }
    if (story.hit && ball.noOfTimesItBounced == 2 && lastBounces < 2) {
        story.landed = true;
        story.landing = now.position;
    }
    if (ball.noOfTimesBallContactedWithStump > 0 && lastStumps == 0) story.bowled = true;
    story.layers = std::max(story.layers, ball.runLayersHitCount);

    if (bowling->ballCaught && !wasCaught && story.hit) {
        // The ball was hidden in the take: the last frame before it shows where it was.
        story.taken = true;
        story.atTake = previous;
        story.takeCaught = previous.position.y > 2.0f;
        story.takeBounces = ball.noOfTimesItBounced;
        float nearest = 1e9f;
        for (size_t i = 0; i < fielders.size(); ++i) {
            const Vec3 gap = fielders[i]->position() - previous.position;
            const float d = Horizontal(gap);
            if (d < nearest) {
                nearest = d;
                story.taker = fielders[i]->gameObject->name;
                story.takerSpot = i < spotsAtHit.size() ? spotsAtHit[i] : fielders[i]->position();
                story.ran = Horizontal(fielders[i]->position() - story.takerSpot);
            }
        }
    }
    wasCaught = bowling->ballCaught;
    lastBatContacts = ball.noOfTimesBallCollidedWithBat;
    lastBounces = ball.noOfTimesItBounced;
    lastStumps = ball.noOfTimesBallContactedWithStump;
    previous = now;
}

void FieldingLog::WriteBall(const Count& before, const Count& after) {
    const Story& s = story;
    const bool wicket = after.wickets > before.wickets;
    const char* cause = !wicket ? "-" : s.bowled ? "bowled" : s.taken ? "caught" : "other";
    const Vec3 wicketSpot{0, 0, pitch::kStumpsZ};
    const Vec3 spot = s.takerSpot - wicketSpot;
    const float launchSpeed = glm::length(s.launch);
    const float elevation =
        launchSpeed > 0 ? std::atan2(s.launch.y, Horizontal(s.launch)) * 180.0f / 3.1415927f : 0;
    const Vec3 carry = s.landing - wicketSpot;
    char line[640];
    std::snprintf(
        line, sizeof line,
        "Fielding ball wicket=%d cause=%s runs=%d difficulty=%s swiped=%d chose=%s delivered=%s "
        "grade=%s angle=%.0f hit=%d played=%s power=%.2f speed=%.1f elevation=%.0f bearing=%.0f "
        "layers=%d landed=%d carry=%.1f taken=%d high=%d bounces=%d taker=%s spot=%.1f,%.1f "
        "spotDistance=%.1f ran=%.1f height=%.2f takeSpeed=%.1f",
        wicket ? 1 : 0, cause, after.runs - before.runs, Word(s.difficulty).c_str(),
        s.swiped ? 1 : 0, Word(s.chose).c_str(), Word(s.delivered).c_str(), Word(s.grade).c_str(),
        s.angle, s.hit ? 1 : 0, Word(s.played).c_str(), s.power, launchSpeed, elevation,
        Bearing(s.launch), s.layers, s.landed ? 1 : 0, s.landed ? Horizontal(carry) : 0.0f,
        s.taken ? 1 : 0, s.takeCaught ? 1 : 0, s.takeBounces, Word(s.taker).c_str(), spot.x, spot.z,
        Horizontal(spot), s.ran, s.atTake.position.y, glm::length(s.atTake.velocity));
    engine::Log::Info(line);
}

}  // namespace scene::field
