#pragma once

namespace engine {
class Scene;
}

namespace scene::look {

// Builds the stadium around the pitch and dresses what the other builders made: the sky, the
// mown ground with the pitch strip and its creases, the boundary rope, advertising boards,
// the stands with their crowd, roofs and floodlights, the sun with ambient light; then gives
// a look to the objects that have none yet (stumps with bails, the ball, the bat, the aim
// cursor) and the game's sounds to the sound services. Call it last, after every object of the
// stadium exists; it uses the options of PrepareLook (or prepares the headless look).
void BuildStadiumLook(engine::Scene& scene);

}  // namespace scene::look
