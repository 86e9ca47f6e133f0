// One full match innings played headless by the autoplay batter, as `crease --headless --play
// full --autoplay --seed N` plays it: the whole stadium, every delivery, shot, chase and screen
// until the result has been up for its two seconds. Reported as game seconds simulated per
// second of wall-clock time on one core (frames of 1/60 s, as the headless run counts them) and
// as the process's peak resident memory. The final score is reported too, so a change that
// alters the game's course for a seed shows up beside the speed. With log_file:1 the game's log
// lines go to a log file as the game writes them; with log_file:0 they are dropped, so the two
// show what the log costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/LogOutput.h"
#include "engine/store/SqliteStore.h"
#include "game/My_Scripts/OverManager.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1 / 60.f;
// However long the innings, an iteration never goes past two hours of frames.
constexpr long kMaxFrames = 2L * 60 * 60 * 60;
constexpr std::uint32_t kSeed = 5;

class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-bench-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    fs::path path;
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_FullInnings(benchmark::State& state) {
    auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    TempDir dir;
    if (dir.path.empty()) {
        engine::Log::SetSink(previous);
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    std::unique_ptr<engine::LogOutput> logFile;
    if (state.range(0)) logFile = engine::LogOutput::ToFile(dir.path / "crease.log", false);
    long frames = 0;
    int runs = 0, wickets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh player who has done the tutorial, so the match starts at once.
        const fs::path prefs = dir.path / "prefs.db";
        fs::remove(prefs);
        engine::OpenPreferenceStore(prefs)->SetInt("Tutorial", 1);
        app::Options options;
        options.headless = true;
        options.play = "full";
        options.autoplay = true;
        options.seed = kSeed;
        options.prefsPath = prefs.string();
        auto session = std::make_unique<app::GameSession>(options);
        if (!session->error().empty()) {
            state.SkipWithError(session->error().c_str());
            break;
        }
        state.ResumeTiming();
        long played = 0;
        while (played < kMaxFrames) {
            session->scene().Step(kFrame);
            ++played;
            if (session->InningsDone()) break;
        }
        // Building and taking down the stadium are not part of the innings.
        state.PauseTiming();
        frames += played;
        runs = game::OverManager::instance->currentRuns;
        wickets = game::OverManager::instance->currentWickets;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
    state.counters["game_s_per_innings"] = benchmark::Counter(static_cast<double>(frames) * kFrame,
                                                              benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["runs"] = runs;
    state.counters["wickets"] = wickets;
    logFile.reset();
    engine::Log::SetSink(previous);
}
BENCHMARK(BM_FullInnings)
    ->ArgName("log_file")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
