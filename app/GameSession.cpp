#include "app/GameSession.h"

#include <random>

#include "app/PlayStart.h"
#include "engine/platform/FileLocations.h"
#include "engine/store/SqliteStore.h"
#include "scene/Stadium.h"

namespace app {

GameSession::GameSession(const Options& options) {
    const auto path = options.prefsPath.empty() ? engine::DefaultStorePath()
                                                : std::filesystem::path(options.prefsPath);
    store = engine::OpenPreferenceStore(path);
    usedSeed = options.seed ? *options.seed : std::random_device{}();
    world = std::make_unique<engine::Scene>(usedSeed);
    world->SetPrefs(*store);
    scene::StadiumOptions stadium;
    stadium.harness = options.harness;
    stadium.presentation = options.presentation;
    scene::BuildStadium(*world, stadium);
    world->Start();
    StartPlay(options.play);
}

GameSession::~GameSession() {
    world.reset();
}

}  // namespace app
