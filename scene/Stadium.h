#pragma once

namespace engine {
class Scene;
}

namespace scene {

// How the stadium is put together for one run.
struct StadiumOptions {
    // Adds the test harness bowler, which throws a ball on every click.
    bool harness = false;
    // Paints the textures and synthesizes the sounds of the look, for a game that is seen and
    // heard; without it the look keeps sizes and silences (the headless game and its tests).
    bool presentation = false;
    // Synthesizes the sounds whatever the presentation, for a run whose mix is recorded.
    bool sounds = false;
};

// Builds the whole stadium into an empty scene: every object, service, trigger, position and
// screen the game expects. The scene is not started.
void BuildStadium(engine::Scene& scene, const StadiumOptions& options = {});

}  // namespace scene
