#pragma once
#include <memory>

#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"

namespace app {

// One run of the game: the player's store, the seeded scene and the stadium built in it.
class GameSession {
  public:
    explicit GameSession(const Options& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    engine::Scene& scene() { return *world; }
    std::uint32_t seed() const { return usedSeed; }

  private:
    std::unique_ptr<engine::PreferenceStore> store;
    std::uint32_t usedSeed;
    // Declared last so it goes before the store its services write to.
    std::unique_ptr<engine::Scene> world;
};

}  // namespace app
