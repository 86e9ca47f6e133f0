#include "app/GameSession.h"

#include <cerrno>
#include <cstring>
#include <random>

#include "app/AutoplayBatter.h"
#include "app/MatchReport.h"
#include "app/PlayStart.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/FileLocations.h"
#include "engine/store/SqliteStore.h"
#include "scene/Stadium.h"

namespace app {
namespace {

// Seconds of game time the result screen stays up before a played innings' run ends.
constexpr double kResultLinger = 2.0;

}  // namespace

GameSession::GameSession(const Options& options) {
    if (!options.reportPath.empty()) {
        std::FILE* f =
            options.reportPath == "-" ? stdout : std::fopen(options.reportPath.c_str(), "w");
        if (!f) {
            problem = "crease: cannot write the report to '" + options.reportPath +
                      "': " + std::strerror(errno);
            return;
        }
        reportFile.reset(f);
    }
    if (!options.audioOutPath.empty()) {
        std::string error;
        soundFile = engine::WavFileOutput::Open(options.audioOutPath, error);
        if (!soundFile) {
            problem = "crease: " + error;
            return;
        }
    }
    const auto path = options.prefsPath.empty() ? engine::DefaultStorePath()
                                                : std::filesystem::path(options.prefsPath);
    store = engine::OpenPreferenceStore(path);
    usedSeed = options.seed ? *options.seed : std::random_device{}();
    world = std::make_unique<engine::Scene>(usedSeed);
    world->SetPrefs(*store);
    scene::StadiumOptions stadium;
    stadium.harness = options.harness;
    stadium.presentation = options.presentation;
    stadium.sounds = soundFile != nullptr;
    scene::BuildStadium(*world, stadium);
    // The app's own parts watch and touch the game from outside it, as a player would.
    auto& watcher = world->CreateObject("App");
    if (options.autoplay) watcher.AddComponent<AutoplayBatter>(options.skill, usedSeed);
    if (reportFile) report = &watcher.AddComponent<MatchReport>(reportFile.get());
    world->System<engine::AudioMixer>().SetRecorder(soundFile.get());
    world->Start();
    problem = StartPlay(options);
}

GameSession::~GameSession() {
    world.reset();
}

bool GameSession::InningsDone() {
    if (!world) return true;
    if (resultShownAt < 0) {
        if (MatchReport::ShownResult().empty()) return false;
        resultShownAt = world->time.time;
    }
    return world->time.time + 1e-9 >= resultShownAt + kResultLinger;
}

}  // namespace app
