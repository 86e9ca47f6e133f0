#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {
class OverManager;
class UIManager;
}  // namespace game

namespace scene::ui {

// The in-match screen: score line, over, target, need line, run rates, batsmen, the over's
// ball labels and indicators, the bottom panel and the result parts, wired into the match's
// UIManager and OverManager.
struct Hud {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* gameHUDPanel = nullptr;
};

Hud BuildHud(engine::Scene& scene, game::UIManager& ui, game::OverManager& overs);

}  // namespace scene::ui
