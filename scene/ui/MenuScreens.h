#pragma once

namespace engine {
class Scene;
}

namespace scene::ui {

// The front end's screens, built over the match's canvas and wired into UIManager: welcome
// (shown at launch), theme choice, level select, dressing room, challenge list, full-match
// details, the rating and exit prompts, the interaction blocker, the team logos and the menu
// camera's two clips. Every control is a button named after the operation it invokes.
void BuildMenuScreens(engine::Scene& scene);

}  // namespace scene::ui
