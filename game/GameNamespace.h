#pragma once
// The game's classes live in namespace game and speak the engine's vocabulary directly.
namespace engine {}
namespace game {
using namespace engine;
}  // namespace game
