#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"

namespace app {

class MatchReport;

// One run of the game: the player's store, the seeded scene, the stadium built in it, the
// innings --play asks for, and the autoplay batter and report when asked for.
class GameSession {
  public:
    explicit GameSession(const Options& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Non-empty when the run cannot go on (a challenge that does not exist, a report file that
    // cannot be written): the message for the player; nothing was started.
    const std::string& error() const { return problem; }

    engine::Scene& scene() { return *world; }
    std::uint32_t seed() const { return usedSeed; }

    // Flushes the report; the message for the player when any of it could not be written
    // (a full disk, a device that takes nothing), else empty. Call once, at the end of the run.
    std::string FinishReport();

    // Call after every frame: true once the result screen has been up for two seconds of game
    // time, when a run that plays an innings is over.
    bool InningsDone();

  private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f && f != stdout) std::fclose(f);
        }
    };

    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<std::FILE, FileCloser> reportFile;
    std::string reportPath;
    std::string problem;
    std::uint32_t usedSeed;
    // Declared last so it goes before the store its services write to.
    std::unique_ptr<engine::Scene> world;
    MatchReport* report = nullptr;
    double resultShownAt = -1;
};

}  // namespace app
