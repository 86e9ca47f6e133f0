#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/GameEvents.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"

namespace scene::ui {
class WagonWheel;
struct WheelShot;
}  // namespace scene::ui

namespace app {

class InningsLog;
class InputRecorder;
class MatchReport;
class ScriptPlayer;
class SnapshotStore;

// What playing a run again is made from: the store as it was when the run began, the run's
// seed, and its input up to now as a script.
struct ReplaySource {
    std::unique_ptr<engine::PreferenceStore> store;
    std::uint32_t seed = 0;
    std::string script;
};

// One run of the game: the player's store, the seeded scene, the stadium built in it, the
// innings --play asks for, the script --input plays and the recording --record writes, and
// the autoplay batter and report when asked for.
class GameSession {
  public:
    // With a replay source, the session plays that run again on its own copy of the store,
    // with no report or recording of its own.
    explicit GameSession(const Options& options, ReplaySource* replay = nullptr);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Non-empty when the run cannot go on (a challenge that does not exist, a report file that
    // cannot be written, a malformed script): the message for the player; nothing was started.
    const std::string& error() const { return problem; }

    engine::Scene& scene() { return *world; }
    std::uint32_t seed() const { return usedSeed; }

    // Call before every frame's step: plays the script's input for it. False when the run is
    // to end before this frame (the script's end, or a control it waited for never showed).
    bool BeforeFrame();
    // Call after every frame's step: records its input. True once the run is over: the
    // result screen has been up for two seconds of game time (a run that plays an innings),
    // the script's last action is two seconds of frames behind (a scripted run), or the
    // game asked to quit.
    bool AfterFrame();
    // Call once when the run stops: the recording is closed. Returns the exit status: 0, or 3
    // when a scripted control never showed (its message is in failure()).
    int Finish();
    const std::string& failure() const;

    // True once the result has been recorded for two seconds of game time.
    bool InningsDone() const;
    bool scripted() const { return player != nullptr; }
    // The game asked to quit (a "quit" event).
    bool quitRequested() const { return quitAsked; }
    // The player asked to watch the innings again (a "replay" event) since the last call.
    bool TakeReplayRequest() { return std::exchange(replayAsked, false); }
    // The frame in which the latest match's first ball came due, or -1.
    long matchFrame() const { return lastMatchFrame; }
    // This run so far, to be played again (a windowed run keeps its input for this); empty
    // script when the run keeps none.
    ReplaySource Replay() const;
    // The innings' counted balls and their shots.
    const InningsLog& innings() const { return *inningsLog; }
    // The result screens' wagon wheels.
    const std::vector<scene::ui::WagonWheel*>& wagonWheels() const { return wheels; }
    // The innings' scoring shots as a wagon wheel draws them.
    std::vector<scene::ui::WheelShot> WheelShots() const;
    // Flushes the report; the message for the player when any of it could not be written
    // (a full disk, a device that takes nothing), else empty. Call once, at the end of the run.
    std::string FinishReport();

  private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f && f != stdout) std::fclose(f);
        }
    };
    void Hear(const engine::GameEvent& event);

    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<SnapshotStore> snapshot;
    std::unique_ptr<std::FILE, FileCloser> reportFile;
    std::unique_ptr<std::FILE, FileCloser> recordFile;
    std::string reportPath;
    // The recording of the mix (--audio-out); it outlives the scene that feeds it.
    std::unique_ptr<engine::WavFileOutput> soundFile;
    std::string problem;
    std::uint32_t usedSeed = 0;
    bool playsInnings = false;
    std::unique_ptr<ScriptPlayer> player;
    std::unique_ptr<InputRecorder> recorder;
    // Declared after the store its services write to, so it goes first.
    std::unique_ptr<engine::Scene> world;
    std::unique_ptr<InningsLog> inningsLog;
    engine::GameEventSubscription subscription;
    MatchReport* report = nullptr;
    std::vector<scene::ui::WagonWheel*> wheels;
    double resultAt = -1;
    long framesSinceScriptEnd = 0;
    bool quitAsked = false;
    bool replayAsked = false;
    long lastMatchFrame = -1;
};

}  // namespace app
