#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/audio/WavFileOutput.h"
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
    // The recording of the mix (--audio-out); it outlives the scene that feeds it.
    std::unique_ptr<engine::WavFileOutput> soundFile;
    std::string problem;
    std::uint32_t usedSeed;
    // Declared last so it goes before the store its services write to.
    std::unique_ptr<engine::Scene> world;
    MatchReport* report = nullptr;
    double resultShownAt = -1;
};

}  // namespace app
