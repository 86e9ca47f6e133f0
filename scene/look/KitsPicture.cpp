/*
 * Lays out a still scene that shows the eight teams' clothes: turf, a batsman and a fielder for
 * each team, a sun with ambient light, a camera and a row of labels. One team number runs through
 * it all, picking the code, the jersey and kit textures, the place in the row and the label's
 * column. Figures are built as skeletons first and then dressed from the assets that PrepareLook
 * returns.
 */
#include "scene/look/KitsPicture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"
#include "scene/ui/Widgets.h"

namespace scene::look {
namespace {

using engine::Vec3;

// The order must match the team index of jerseyTextures and kitTextures, or the labels would name
// the wrong kits.
constexpr const char* kCodes[8] = {"IND", "PAK", "BAN", "SL", "ENG", "NZ", "SA", "AUS"};
// Metres between two teams, and between the batsman and the fielder of one team.
constexpr float kTeamSpacing = 1.9f;
// Much less than the 1.15 m left between one team's fielder and the next team's batsman, so the
// figures read as pairs.
constexpr float kPairSpacing = 0.75f;

void Stand(engine::Scene& scene, const std::string& name, const Vec3& at,
           const FigureStyle& style) {
    // The name does more than label the object: no skin tone is set in the styles used here, so
    // DressFigure picks it from this name. Renaming a figure can change its skin.
    auto& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    // Turned a little towards the camera's left, so the sleeves and the side panels show.
    root.transform.SetEulerAngles(Vec3(0, 200, 0));
    // Has to come before DressFigure, which finds the bones by name and skips parts without one.
    BuildSkeleton(scene, root.transform);
    DressFigure(scene, root.transform, style);
}

}  // namespace

void BuildKitsPicture(engine::Scene& scene) {
    const LookAssets& a = PrepareLook(scene);
    const float width = kTeamSpacing * 8;

    MeshBuilder ground;
    ground.Grid({80, 80}, 8, 8, {8, 8});
    auto& turf = scene.CreateObject("KitsGround");
    auto& r = turf.AddComponent<engine::MeshRenderer>();
    // The mesh goes into the store because the renderer keeps only a pointer, and the builder is
    // gone when this function returns.
    r.mesh = &scene.System<engine::AssetStore>().Add<engine::Mesh>(ground.Build("KitsGround"));
    r.sharedMaterial = a.grass;
    r.castShadows = false;

    for (int team = 0; team < 8; ++team) {
        // Centres the row on x = 0: with a width of 15.2 m, team 0 stands at -6.65 and team 7 at
        // 6.65.
        const float x = -width / 2 + kTeamSpacing * (static_cast<float>(team) + 0.5f);
        FigureStyle batsman{FigureKit::Batting, a.jerseyTextures[team], a.kitTextures[team]};
        Stand(scene, std::string(kCodes[team]) + "Batsman", Vec3(x - kPairSpacing / 2, 0, 0),
              batsman);
        FigureStyle fielder;
        fielder.clothes = a.jerseyTextures[team];
        fielder.headwear = Headwear::Cap;
        Stand(scene, std::string(kCodes[team]) + "Fielder", Vec3(x + kPairSpacing / 2, 0, 0.3f),
              fielder);
    }

    auto& sun = scene.CreateObject("Sun");
    sun.transform.SetEulerAngles(Vec3(50, 160, 0));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = engine::Color{1, 0.97f, 0.9f, 1};
    light.intensity = 1.1f;
    auto& settings = scene.System<engine::RenderSettings>();
    settings.ambientLight = engine::Color{0.55f, 0.6f, 0.7f, 1};
    settings.ambientIntensity = 1;

    // The camera stands in front of the row (the figures face -z), framing all sixteen.
    auto& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPosition(Vec3(0, 1.15f, -8.4f));
    camera.transform.SetEulerAngles(Vec3(3, 0, 0));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = 32;
    cam.backgroundColor = engine::Color{0.62f, 0.76f, 0.92f, 1};

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int team = 0; team < 8; ++team) {
        // The middle of each eighth of the canvas, from 0.0625 to 0.9375. This doesn't follow the
        // figures' positions, so a change to the camera or the team spacing needs a look at the
        // labels too.
        const float u = (static_cast<float>(team) + 0.5f) / 8;
        auto& label = ui::Label(scene, std::string(kCodes[team]) + "Code", canvas.transform,
                                {{u, 0}, {0, 48}, {150, 50}}, kCodes[team], 40);
        label.color = engine::Color{1, 1, 1, 1};
    }
}

}  // namespace scene::look
