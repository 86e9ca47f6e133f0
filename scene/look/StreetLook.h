#pragma once

namespace engine {
class Scene;
}

namespace scene::look {

// Builds the street look around the same pitch, run layers and wall as the stadium: a dusty
// open ground with a chalked boundary, the road with its kerbs round it, houses with doors and
// windows, garden walls, trees, parked cars and scooters, poles with sagging wires and a few
// onlookers. Hands the theme service the two sets of scenery (the street, and the stadium's
// look without its sky) and leaves the street hidden, as the game starts in the pro theme. Call
// it after the stadium's look.
void BuildStreetLook(engine::Scene& scene);

}  // namespace scene::look
