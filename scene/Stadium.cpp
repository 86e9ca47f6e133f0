/*
 * Assembles the game's scene by running the builders one after another on the same scene, passing
 * the pitch built early on to the batsman, fielder and harness builders that work from it.
 */
#include "scene/Stadium.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "scene/Services.h"
#include "scene/batting/Batsman.h"
#include "scene/field/Fielders.h"
#include "scene/field/RunLayers.h"
#include "scene/look/LookAssets.h"
#include "scene/look/StadiumLook.h"
#include "scene/look/StreetLook.h"
#include "scene/look/Teams.h"
#include "scene/pitch/Pitch.h"
#include "scene/ui/MatchScreens.h"
#include "scene/ui/MenuScreens.h"
#include "scene/ui/ResultScreens.h"
#include "scene/ui/SettingsScreen.h"

namespace scene {

void BuildStadium(engine::Scene& scene, const StadiumOptions& options) {
    look::PrepareLook(scene, {options.presentation, options.sounds});
    BuildServices(scene);
    const pitch::Pitch pitch = pitch::BuildPitch(scene);
    // BuildBatsman looks up gameHUDPanel for its timing badges and makes plain objects when it
    // finds none, so the HUD built by BuildServices has to come first.
    pitch::BuildBattingMarks(scene, *batting::BuildBatsman(scene, pitch.bowling).manager);
    field::BuildRunLayers(scene);
    ui::BuildMatchScreens(scene);
    ui::BuildResultScreens(scene);
    ui::BuildMenuScreens(scene);
    ui::BuildSettingsScreen(scene);
    field::BuildFielders(scene, pitch);
    if (options.harness) pitch::BuildHarness(scene, pitch);
    look::BuildStadiumLook(scene);
    look::BuildTeams(scene);
    look::BuildStreetLook(scene);
}

}  // namespace scene
