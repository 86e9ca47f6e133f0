#pragma once

namespace engine {
class Scene;
}

namespace scene::ui {

// The match's pop-up screens and banners: the run banners ("1" to "6"), the bowled and caught
// banners, the last-wicket panel, the side arrows, the team names, the pause screen and the
// continue panel. Needs the HUD, UIManager and the match ball's BallCollision in the scene.
void BuildMatchScreens(engine::Scene& scene);

}  // namespace scene::ui
