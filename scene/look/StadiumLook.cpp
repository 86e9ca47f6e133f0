#include "scene/look/StadiumLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "scene/field/RunLayers.h"
#include "scene/look/Crowd.h"
#include "scene/look/Dress.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"
#include "scene/look/Paint.h"
#include "scene/look/Sounds.h"

namespace scene::look {
namespace {

using engine::Vec3;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

const engine::Mesh& Keep(engine::Scene& scene, engine::Mesh mesh) {
    return scene.System<engine::AssetStore>().Add<engine::Mesh>(std::move(mesh));
}

engine::MeshRenderer& Show(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           const engine::Mesh& mesh, engine::Material* material,
                           bool castShadows = true) {
    auto& go = scene.CreateObject(name, &parent.transform);
    auto& r = go.AddComponent<engine::MeshRenderer>();
    r.mesh = &mesh;
    r.sharedMaterial = material;
    r.castShadows = castShadows;
    return r;
}

void BuildSky(engine::Scene& scene, engine::GameObject& root, const LookAssets& a) {
    // A dome of colour from a pale horizon to a deep zenith, and a cloud layer inside it.
    MeshBuilder sky;
    const int rings = 16;
    engine::Mesh dome;
    {
        Profile p;
        for (int i = 0; i <= rings; ++i) {
            const float angle = -0.1f + (std::numbers::pi_v<float> / 2 + 0.1f) * i / rings;
            p.push_back(Vec2(std::cos(angle) * 600, std::sin(angle) * 600));
        }
        p.back().x = 0;
        sky.Lathe(p, 48, Mat4(1), false, 1, true);
        dome = sky.Build("SkyDome");
        for (size_t i = 0; i < dome.positions.size(); ++i) {
            const float h = std::clamp(dome.positions[i].y / 600.0f, 0.0f, 1.0f);
            dome.colors[i] =
                Mix(Color{0.78f, 0.86f, 0.95f, 1}, Color{0.28f, 0.5f, 0.86f, 1}, std::pow(h, 0.6f));
        }
    }
    Show(scene, root, "Sky", Keep(scene, std::move(dome)), a.sky, false);
    MeshBuilder clouds;
    Profile cp;
    for (int i = 0; i <= 8; ++i) {
        const float angle = 0.02f + 0.6f * i / 8.0f;
        cp.push_back(Vec2(std::cos(angle) * 560, std::sin(angle) * 560));
    }
    clouds.Lathe(cp, 48, Mat4(1), false, 3, true);
    Show(scene, root, "Clouds", Keep(scene, clouds.Build("CloudLayer")), a.clouds, false);
}

void BuildGround(engine::Scene& scene, engine::GameObject& root, const LookAssets& a) {
    MeshBuilder ground;
    const float size = 2 * (field::kWallRadius + 4);
    ground.Grid({size, size}, 72, 72, {size / 10, size / 10});
    engine::Mesh mesh = ground.Build("Ground");
    // Broad patches of lighter and darker turf, too large for the tiled texture to show.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3& p = mesh.positions[i];
        const float n = Fractal(p.x / 30 + 50, p.z / 30 + 50, 3, 64, 91);
        mesh.colors[i] = Shade(Color{1, 1, 1, 1}, 0.85f + 0.3f * n);
    }
    // Drawn in tiles: those out of the view are passed over, and those beyond the sun's
    // shadow map are drawn without looking into it.
    auto& g = scene.CreateObject("Ground", &root.transform);
    g.transform.SetPosition(field::kGroundCentre);
    constexpr int kTiles = 6;
    for (int tz = 0; tz < kTiles; ++tz)
        for (int tx = 0; tx < kTiles; ++tx) {
            auto tile = [&](Vec3 c) {
                auto at = [&](float v) {
                    return std::clamp(static_cast<int>((v / size + 0.5f) * kTiles), 0, kTiles - 1);
                };
                return at(c.x) == tx && at(c.z) == tz;
            };
            Show(scene, g, "GroundTile", Keep(scene, TrianglesWhere(mesh, "GroundTile", tile)),
                 a.grass, false);
        }

    // The pitch strip is the pitch's own object, given its mesh with the other bare ones.

    // The rope in arcs, for the same reason: only a few are in the view or the sun's box.
    // Its shadow, a line a few centimetres wide, is cast by a stand-in with half the detail.
    MeshBuilder rope, ropeShadow;
    ropeShadow.SetDetail(0.5f);
    for (MeshBuilder* b : {&rope, &ropeShadow})
        b->Torus(field::kRunLayerRadii.back(), 0.07f, 256, 6);
    const engine::Mesh ring = rope.Build("BoundaryRope");
    const engine::Mesh shadowRing = ropeShadow.Build("BoundaryRopeShadow");
    auto& r = scene.CreateObject("BoundaryRope", &root.transform);
    r.transform.SetPosition(field::kGroundCentre + Vec3(0, 0.07f, 0));
    constexpr int kArcs = 16;
    for (int arc = 0; arc < kArcs; ++arc) {
        auto inArc = [&](Vec3 c) {
            const float along = (std::atan2(c.z, c.x) + std::numbers::pi_v<float>) /
                                (2 * std::numbers::pi_v<float>);
            return std::min(kArcs - 1, static_cast<int>(along * kArcs)) == arc;
        };
        Show(scene, r, "RopeArc", Keep(scene, TrianglesWhere(ring, "RopeArc", inArc)), a.rope)
            .shadowMesh = &Keep(scene, TrianglesWhere(shadowRing, "RopeArcShadow", inArc));
    }

    // Boards stand between the rope and the wall, facing the middle.
    MeshBuilder boards;
    const float boardRadius = (field::kRunLayerRadii.back() + field::kWallRadius) / 2 + 0.5f;
    boards.Lathe({Vec2(boardRadius, 0), Vec2(boardRadius, 0.9f)}, 160, Mat4(1), false, 40, true);
    boards.Lathe({Vec2(boardRadius + 0.05f, 0), Vec2(boardRadius + 0.05f, 0.9f)}, 160, Mat4(1),
                 false, 40, false);
    auto& b = Show(scene, root, "AdvertisingBoards", Keep(scene, boards.Build("Boards")), a.boards,
                   false);
    b.transform().SetPosition(field::kGroundCentre);
}

void BuildStands(engine::Scene& scene, engine::GameObject& root, const LookAssets& a) {
    const float r0 = field::kWallRadius;
    // The bowl rises in two tiers of seats above a wall, with a walkway between them.
    MeshBuilder wall;
    wall.Lathe({Vec2(r0, 0), Vec2(r0, 2.5f)}, 128, Mat4(1), false, 64, true);
    wall.Lathe({Vec2(r0, 2.5f), Vec2(r0 + 1.5f, 2.5f)}, 128, Mat4(1), false, 64, true);
    wall.Lathe({Vec2(r0 + 24, 15.5f), Vec2(r0 + 26.5f, 15.5f)}, 128, Mat4(1), false, 64, true);
    wall.Lathe({Vec2(r0 + 26.5f, 15.5f), Vec2(r0 + 26.5f, 17.5f)}, 128, Mat4(1), false, 64, true);
    wall.Lathe({Vec2(r0 + 48, 33), Vec2(r0 + 48, 40)}, 128, Mat4(1), false, 64, true);
    // The bowl throws no shadow: from where the sun stands it would fall outside the ground.
    auto& w =
        Show(scene, root, "StandWalls", Keep(scene, wall.Build("StandWalls")), a.concrete, false);
    w.transform().SetPosition(field::kGroundCentre);

    MeshBuilder seats;
    seats.Lathe({Vec2(r0 + 1.5f, 2.5f), Vec2(r0 + 24, 15.5f)}, 128, Mat4(1), false, 120, true);
    seats.Lathe({Vec2(r0 + 26.5f, 17.5f), Vec2(r0 + 48, 33)}, 128, Mat4(1), false, 150, true);
    engine::Mesh seatMesh = seats.Build("Stands");
    // Many blocks of the crowd up each tier.
    for (Vec2& uv : seatMesh.uvs) uv.y *= 7.5f;
    BuildCrowd(scene, root, seatMesh, a.crowd).transform.SetPosition(field::kGroundCentre);

    // A roof over the upper tier, seen from below and from above.
    MeshBuilder roof;
    const Profile canopy{Vec2(r0 + 52, 40), Vec2(r0 + 30, 43)};
    roof.Lathe(canopy, 96, Mat4(1), false, 1, true);
    roof.Lathe(canopy, 96, Mat4(1), false, 1, false);
    auto& rf = Show(scene, root, "Roof", Keep(scene, roof.Build("Roof")), a.roof, false);
    rf.transform().SetPosition(field::kGroundCentre);

    // Four floodlight towers between the stands' roofs.
    MeshBuilder tower;
    tower.Cylinder(0.9f, 0.5f, 62, 10);
    tower.Box({7, 4, 1}, Translate(Vec3(0, 62, -0.8f)) * Rotate(Vec3(-20, 0, 0)));
    MeshBuilder lamps;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            lamps.Box({0.9f, 0.9f, 0.2f}, Rotate(Vec3(-20, 0, 0)) *
                                              Translate(Vec3(-2.5f + j, -1.1f + i * 1.1f, -0.05f)));
    const engine::Mesh& towerMesh = Keep(scene, tower.Build("FloodlightTower"));
    const engine::Mesh& lampMesh = Keep(scene, lamps.Build("FloodlightLamps"));
    for (int i = 0; i < 4; ++i) {
        const float angle = (45 + 90 * i) * kDegrees;
        const float radius = r0 + 56;
        auto& t = Show(scene, root, "FloodlightTower", towerMesh, a.steel);
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        t.transform().SetPosition(field::kGroundCentre + outward * radius);
        // The lamps, on the tower's -z side, face the middle of the ground.
        t.transform().SetRotation(engine::LookRotation(outward));
        auto& l = Show(scene, t.gameObject(), "Lamps", lampMesh, a.lamp, false);
        l.transform().SetLocalPosition(Vec3(0, 62, -1.35f));
    }
}

void BuildLight(engine::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (const auto* l = o->GetComponent<engine::Light>();
            l && l->type == engine::LightType::Directional)
            return;
    // Afternoon sun from behind the bowler's left shoulder: the figures' shadows fall forward
    // and to the side, where the bowling camera sees them.
    auto& sun = scene.CreateObject("Sun");
    sun.transform.SetEulerAngles(Vec3(52, 35, 0));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = engine::Color{1, 0.96f, 0.88f, 1};
    light.intensity = 1.15f;
    auto& settings = scene.System<engine::RenderSettings>();
    settings.ambientLight = engine::Color{0.52f, 0.58f, 0.68f, 1};
    settings.ambientIntensity = 1;
}

}  // namespace

void BuildStadiumLook(engine::Scene& scene) {
    const LookAssets& a = PrepareLook(scene);
    auto& root = scene.CreateObject("StadiumLook");
    BuildSky(scene, root, a);
    BuildGround(scene, root, a);
    BuildStands(scene, root, a);
    BuildLight(scene);
    DressExistingObjects(scene);
    AddFrameRateGuard(scene);
    AssignSounds(scene, PrepareSounds(scene));
}

}  // namespace scene::look
