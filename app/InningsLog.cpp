/*
 * Turns the scene's named events into a list of counted balls: the label and the landing point
 * arrive in separate events and wait in the pending fields until "ball" joins them into one entry
 * and clears them.
 */
#include "app/InningsLog.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "scene/pitch/PitchLayout.h"

namespace app {
namespace {

double ToCentimetre(double metres) {
    const double r = std::round(metres * 100.0) / 100.0;
    // For example -0.004 m rounds to -0.0, which equals 0 and so comes back as plain 0.
    return r == 0 ? 0 : r;  // no "-0.00"
}

}  // namespace

InningsLog::InningsLog(engine::Scene& scene)
    : subscription(scene.events, [this](const engine::GameEvent& e) { Hear(e); }) {}

void InningsLog::Hear(const engine::GameEvent& event) {
    if (event.name == "match") {
        innings.clear();
        pendingLabel.clear();
        pendingShot.reset();
        awaitingLanding = false;
    } else if (event.name == "outcome") {
        pendingLabel = std::string(event.text);
    } else if (event.name == "hit") {
        awaitingLanding = true;
        pendingShot.reset();
    } else if (event.name == "shot") {
        // Needs a "hit" first and takes only one point for it.
        if (!awaitingLanding) return;
        awaitingLanding = false;
        pendingShot = ShotPoint{ToCentimetre(event.point.x),
                                ToCentimetre(event.point.z - scene::pitch::kCreaseZ)};
    } else if (event.name == "ball") {
        innings.push_back({pendingLabel, pendingShot});
        pendingLabel.clear();
        pendingShot.reset();
        awaitingLanding = false;
    }
}

}  // namespace app
