// The delivery cycle of a practice innings, headless, with nobody batting: deliveries, the
// ball's flight to the keeper or into the stumps, wickets and the pitch resets. Reported as
// game seconds simulated per second of wall-clock time on one core, in the whole stadium and
// on the pitch alone (services, pitch, figures of the cycle, batting trigger).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string_view>

#include "app/Options.h"
#include "app/PlayStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/OverManager.h"
#include "scene/Services.h"
#include "scene/Stadium.h"
#include "scene/pitch/Pitch.h"

namespace {

constexpr float kFrame = 1 / 60.f;
// Ten seconds of game time per iteration: most of a delivery.
constexpr int kFramesPerIteration = 600;

void RunCycle(benchmark::State& state, const std::function<void(engine::Scene&)>& build) {
    // The game's diagnostic lines are not what is measured.
    auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto store = engine::MakeMemoryStore();
    store->SetInt("Tutorial", 1);
    {
        engine::Scene scene(7);
        scene.SetPrefs(*store);
        build(scene);
        scene.Start();
        app::Options practice;
        practice.play = "practice";
        app::StartPlay(practice);
        long innings = 1;
        for (auto _ : state) {
            for (int i = 0; i < kFramesPerIteration; ++i) {
                scene.Step(kFrame);
                // Unplayed balls lose wickets to the gate; start again once the side is out.
                auto* overs = game::OverManager::instance;
                if (overs->matchIsOver && !overs->IsSequenceRunning("ShowYouLostScreenWithDelay")) {
                    app::StartPlay(practice);
                    innings += 1;
                }
            }
        }
        state.counters["game_s_per_wall_s"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * kFramesPerIteration * kFrame,
            benchmark::Counter::kIsRate);
        state.counters["innings"] = static_cast<double>(innings);
    }
    engine::Log::SetSink(previous);
}

void BM_DeliveryCycle_Stadium(benchmark::State& state) {
    RunCycle(state, [](engine::Scene& scene) { scene::BuildStadium(scene); });
}
BENCHMARK(BM_DeliveryCycle_Stadium)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeliveryCycle_PitchOnly(benchmark::State& state) {
    RunCycle(state, [](engine::Scene& scene) {
        scene::BuildServices(scene);
        scene::pitch::BuildPitch(scene);
        auto& batting = scene.CreateObject("Batsman").AddComponent<game::BatsmanManager>();
        scene::pitch::BuildBattingMarks(scene, batting);
    });
}
BENCHMARK(BM_DeliveryCycle_PitchOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
