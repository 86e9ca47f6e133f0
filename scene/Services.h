#pragma once

namespace engine {
class Scene;
}

namespace scene {

// Adds the game's scene services (one object each) to the scene.
void BuildServices(engine::Scene& scene);

}  // namespace scene
