#pragma once
#include <vector>

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace scene::ui {

// The eight teams' badges, in team order (IND, PAK, BAN, SL, ENG, NZ, SA, AUS): each its own
// shape and colours with the team's code across it, painted in code.
std::vector<const engine::Texture*> MakeTeamLogos(engine::Scene& scene);

}  // namespace scene::ui
