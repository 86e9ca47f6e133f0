#pragma once

namespace engine {
class Scene;
}

namespace scene::ui {

// The result screen: the per-batsman score table (every batting position) with its win and
// loss titles and the way back to the menu, wired into UIManager.
void BuildResultScreens(engine::Scene& scene);

}  // namespace scene::ui
