#pragma once

namespace engine {
class Scene;
}

namespace scene::look {

// Puts the two sides on the ground for the dressing room: adds the figures that are only seen
// (the non-striker at the bowler's end, the umpires at the bowler's end and at square leg),
// gives every figure the game dresses its clothes component, and hands the dressing room the
// figures of both sides, the eight teams' kits and the street clothes. Call it after the look
// has dressed the stadium's figures.
void BuildTeams(engine::Scene& scene);

}  // namespace scene::look
