#pragma once

namespace engine {
class Scene;
}

namespace scene::ui {

// The settings panel ("settingsScreen"): the music and effects volumes with a down and an up
// button each, the mute, and a button back; its own canvas sits over every other screen. The
// pause screen, when the scene has one, gets a button that opens it.
void BuildSettingsScreen(engine::Scene& scene);

}  // namespace scene::ui
