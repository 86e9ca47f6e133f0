#pragma once

namespace engine {
class Scene;
}

namespace scene::look {

// A picture of the eight teams' kits side by side, in team order from the left ("IND" to
// "AUS"): for each team a batsman in his kit and a fielder in his cap on a patch of grass under
// the afternoon sun, the team's code beneath. Builds into an empty scene, with its own camera;
// painted when the look is prepared for presentation first.
void BuildKitsPicture(engine::Scene& scene);

}  // namespace scene::look
