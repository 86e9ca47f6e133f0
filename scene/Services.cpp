#include "scene/Services.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Texture.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/Hud.h"

#include <string>

namespace scene {
namespace {

// Batting order of a side: the per-batsman lists hold one entry per player.
constexpr int kPlayersPerSide = 11;

// The eight teams' shirt colours, in team order ("IND", "PAK", "BAN", "SL", "ENG", "NZ", "SA",
// "AUS"); the look replaces these plain textures with printed shirts.
constexpr engine::Color kTeamColours[8] = {{0.10f, 0.35f, 0.85f, 1}, {0.05f, 0.45f, 0.20f, 1},
                                           {0.00f, 0.50f, 0.30f, 1}, {0.10f, 0.20f, 0.60f, 1},
                                           {0.85f, 0.85f, 0.90f, 1}, {0.08f, 0.08f, 0.10f, 1},
                                           {0.10f, 0.55f, 0.25f, 1}, {0.95f, 0.80f, 0.10f, 1}};

// Returns the component itself, so the caller can go on to fill its lists or reach its object.
template <class T>
T& Service(engine::Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
}

}  // namespace

void BuildServices(engine::Scene& scene) {
    auto& overs = Service<game::OverManager>(scene, "OverManager");
    auto& ui = Service<game::UIManager>(scene, "UIManager");
    auto& challenges = Service<game::ChallengeCreator>(scene, "ChallengeCreator");
    challenges.individualPlayerRuns.assign(kPlayersPerSide, 0);
    challenges.individualPlayerBallsPlayed.assign(kPlayersPerSide, 0);
    challenges.individualPlayerNoOfSix.assign(kPlayersPerSide, 0);
    challenges.individualPlayerNoOfFour.assign(kPlayersPerSide, 0);

    auto& dressing = Service<game::DressingRoom>(scene, "DressingRoom");
    auto& assets = scene.System<engine::AssetStore>();
    for (int i = 0; i < 8; ++i) {
        auto& shirt = assets.Add<engine::Texture>("ProJersey" + std::to_string(i), 4, 4);
        shirt.Fill(kTeamColours[i]);
        dressing.proTeamJerseyTexs.push_back(&shirt);
    }
    Service<game::ThemeManager>(scene, "ThemeManager");
    auto& bgm = Service<game::BGMManager>(scene, "BGMManager");
    // The menu music and the match ambience each loop on a source of their own, so one can
    // fade out while the other fades in.
    for (int i = 0; i < 2; ++i) bgm.gameObject().AddComponent<engine::AudioSource>().loop = true;
    auto& sfx = Service<game::SFXManager>(scene, "SFXManager");
    sfx.gameObject().AddComponent<engine::AudioSource>();

    ui::BuildHud(scene, ui, overs);
}

}  // namespace scene
