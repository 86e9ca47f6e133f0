#include "app/GameSession.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <sstream>

#include "app/AutoplayBatter.h"
#include "app/InningsLog.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/LookStart.h"
#include "app/MatchReport.h"
#include "app/PlayStart.h"
#include "app/ScriptPlayer.h"
#include "app/SnapshotStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/FileLocations.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/UiPresses.h"
#include "scene/Stadium.h"
#include "scene/ui/ReplayControls.h"
#include "scene/ui/WagonWheel.h"

namespace app {
namespace {

// Seconds of game time the result screen stays up before a played innings' run ends.
constexpr double kResultLinger = 2.0;
// Frames a scripted run goes on after its script's last action.
constexpr long kScriptLingerFrames = 2 * 60;

}  // namespace

GameSession::GameSession(const Options& options, ReplaySource* replay) {
    // A script is read whole first: a malformed one stops the run before anything is opened.
    InputScript script;
    if (replay) {
        std::istringstream in(replay->script);
        InputScriptParse parsed = ParseInputScript(in);
        if (!parsed.error.empty()) {
            problem = parsed.error;
            return;
        }
        script = std::move(parsed.script);
        script.seed = replay->seed;
    } else if (!options.inputPath.empty()) {
        InputScriptParse parsed = LoadInputScript(options.inputPath);
        if (!parsed.error.empty()) {
            problem = parsed.error;
            return;
        }
        script = std::move(parsed.script);
    }
    auto openOut = [&](const std::string& path, const char* what, auto& holder) {
        std::FILE* f = path == "-" ? stdout : std::fopen(path.c_str(), "w");
        if (!f) {
            problem = std::string("crease: cannot write the ") + what + " to '" + path +
                      "': " + std::strerror(errno);
            return false;
        }
        holder.reset(f);
        return true;
    };
    if (!replay) {
        if (!options.reportPath.empty() && !openOut(options.reportPath, "report", reportFile))
            return;
        reportPath = options.reportPath;
        if (!options.recordPath.empty() && !openOut(options.recordPath, "recording", recordFile))
            return;
    }
    // A replay of an innings is watched, not recorded again.
    if (!options.audioOutPath.empty() && !replay) {
        std::string error;
        soundFile = engine::WavFileOutput::Open(options.audioOutPath, error);
        if (!soundFile) {
            problem = "crease: " + error;
            return;
        }
    }
    if (replay) {
        store = std::move(replay->store);
    } else {
        const auto path = options.prefsPath.empty() ? engine::DefaultStorePath()
                                                    : std::filesystem::path(options.prefsPath);
        store = engine::OpenPreferenceStore(path);
    }
    // A run that keeps its input for watching again also keeps how its store began: the game
    // reads and writes the store through the snapshot.
    if (options.keepInput && !replay) snapshot = std::make_unique<SnapshotStore>(*store);
    usedSeed = options.seed ? *options.seed : script.seed ? *script.seed : std::random_device{}();
    world = std::make_unique<engine::Scene>(usedSeed);
    world->SetPrefs(snapshot ? static_cast<engine::PreferenceStore&>(*snapshot) : *store);
    // Made before anything is built, so it hears every event of the run, and before the
    // report, so it has each ball before the report asks for it.
    inningsLog = std::make_unique<InningsLog>(*world);
    subscription = engine::GameEventSubscription(world->events,
                                                 [this](const engine::GameEvent& e) { Hear(e); });
    world->System<engine::UiPresses>();
    scene::StadiumOptions stadium;
    stadium.harness = options.harness;
    stadium.presentation = options.presentation;
    stadium.sounds = soundFile != nullptr;
    scene::BuildStadium(*world, stadium);
    // The app's own parts watch and touch the game from outside it, as a player would.
    auto& watcher = world->CreateObject("App");
    if (options.autoplay && !replay)
        watcher.AddComponent<AutoplayBatter>(
            options.autoplayPerson ? AutoplayBatter::kPerson : options.skill, usedSeed);
    if (reportFile) report = &watcher.AddComponent<MatchReport>(reportFile.get(), *inningsLog);
    if (replay || !options.inputPath.empty())
        player = std::make_unique<ScriptPlayer>(std::move(script));
    // A windowed run keeps its input, so its innings can be watched again.
    const bool keep = options.keepInput && !replay;
    if (recordFile || keep) {
        std::string start;
        if (!options.play.empty()) start = "--play " + options.play;
        if (options.play == "challenge") start += ":" + std::to_string(options.challengeNumber);
        recorder = std::make_unique<InputRecorder>(recordFile.get(), usedSeed, start, keep);
    }
    world->System<engine::AudioMixer>().SetRecorder(soundFile.get());
    world->Start();
    StartLook(options);
    // Once the services are registered, so the result screens can be found through them.
    wheels = scene::ui::AttachWagonWheels(*world);
    // A run that keeps its input offers to play its innings again (and so does its replay,
    // so the two scenes hold the same controls).
    if (options.keepInput) scene::ui::AttachReplayControls(*world);
    playsInnings = !options.play.empty();
    problem = StartPlay(options);
}

GameSession::~GameSession() {
    if (recorder) recorder->Finish();
    subscription = {};
    inningsLog.reset();
    world.reset();
}

std::vector<scene::ui::WheelShot> GameSession::WheelShots() const {
    std::vector<scene::ui::WheelShot> shots;
    for (const CountedBall& ball : inningsLog->balls()) {
        if (!ball.shot) continue;
        int runs = 0;
        if (ball.label.size() == 1 && ball.label[0] >= '1' && ball.label[0] <= '6')
            runs = ball.label[0] - '0';
        if (runs > 0) shots.push_back({ball.shot->x, ball.shot->z, runs});
    }
    return shots;
}

std::string GameSession::FinishReport() {
    if (!reportFile) return "";
    errno = 0;
    // The error flag stays set from the first write that failed, even if this flush succeeds.
    const bool flushed = std::fflush(reportFile.get()) == 0;
    const int error = errno;
    if (flushed && !std::ferror(reportFile.get())) return "";
    const std::string where = reportPath == "-" ? "standard output" : "'" + reportPath + "'";
    return "crease: the report could not be written to " + where +
           (error ? std::string(": ") + std::strerror(error) : std::string());
}

void GameSession::Hear(const engine::GameEvent& event) {
    if (event.name == "result") {
        resultAt = world->time.time;
        // Drawn as the result is recorded, before its screen comes up.
        for (scene::ui::WagonWheel* wheel : wheels) wheel->Draw(WheelShots());
    }
    if (event.name == "match") {
        lastMatchFrame = world->time.frameCount;
        for (scene::ui::WagonWheel* wheel : wheels) wheel->Draw({});
    }
    if (event.name == "quit") quitAsked = true;
    if (event.name == "replay") replayAsked = true;
}

ReplaySource GameSession::Replay() const {
    ReplaySource source;
    source.seed = usedSeed;
    if (!snapshot || !recorder) return source;
    source.store = snapshot->StartCopy();
    source.script = recorder->KeptUpToNow();
    return source;
}

bool GameSession::BeforeFrame() {
    if (!world) return false;
    return !player || player->BeforeFrame(*world);
}

bool GameSession::AfterFrame() {
    if (!world) return true;
    if (recorder) recorder->AfterFrame(*world);
    if (quitAsked) return true;
    if (playsInnings && InningsDone()) return true;
    if (player && player->finished() && ++framesSinceScriptEnd > kScriptLingerFrames) return true;
    return false;
}

int GameSession::Finish() {
    if (recorder) recorder->Finish();
    return player && !player->failure().empty() ? 3 : 0;
}

const std::string& GameSession::failure() const {
    static const std::string none;
    return player ? player->failure() : none;
}

bool GameSession::InningsDone() const {
    return world && resultAt >= 0 && world->time.time + 1e-9 >= resultAt + kResultLinger;
}

}  // namespace app
