#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scene::ui {

// The in-match screen: score line, over, target, need line, run rates, batsmen, the over's
// ball labels and indicators, the bottom panel and the result parts. Wires them into
// UIManager and OverManager, which must already be in the scene.
struct Hud {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* gameHUDPanel = nullptr;
};

Hud BuildHud(engine::Scene& scene);

}  // namespace scene::ui
