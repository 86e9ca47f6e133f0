#include "scene/look/Dress.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/BallCollision.h"
#include "scene/batting/BatGrip.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::look {
namespace {

using engine::Vec3;

// The ball drawn a little larger than it is, so the player can follow it from the bowling
// camera; its collider keeps the true size.
constexpr float kBallDrawScale = 1.8f;

// The scene's mesh of that name, shaped the first time it is asked for and shared after.
template <class Shape>
const engine::Mesh& Shared(engine::Scene& scene, const std::string& name, Shape shape) {
    auto& store = scene.System<engine::AssetStore>();
    if (const engine::Mesh* m = store.Find<engine::Mesh>(name)) return *m;
    MeshBuilder builder;
    shape(builder);
    return store.Add<engine::Mesh>(builder.Build(name));
}

const engine::Mesh& BallMesh(engine::Scene& scene, float radius) {
    return Shared(scene, "Ball" + std::to_string(radius),
                  [radius](MeshBuilder& b) { b.Sphere(radius * kBallDrawScale, 16, 10); });
}

// A stump standing on its centre: a round top, the shaft, and a point in the ground.
const engine::Mesh& StumpMesh(engine::Scene& scene) {
    return Shared(scene, "Stump", [](MeshBuilder& b) {
        const float r = scene::pitch::kStumpRadius, h = scene::pitch::kStumpHeight;
        b.Lathe({Vec2(0, -h / 2 - 0.04f), Vec2(r, -h / 2), Vec2(r, h / 2 - r * 0.6f),
                 Vec2(r * 0.7f, h / 2), Vec2(0, h / 2 + r * 0.2f)},
                10, Mat4(1), false);
    });
}

// A bail lying along +x from its stump's top towards the next stump.
const engine::Mesh& BailMesh(engine::Scene& scene, float length) {
    return Shared(scene, "Bail" + std::to_string(length), [l = length](MeshBuilder& b) {
        b.Lathe(
            {Vec2(0, 0), Vec2(0.006f, 0.005f), Vec2(0.006f, l * 0.3f), Vec2(0.009f, l * 0.35f),
             Vec2(0.009f, l * 0.65f), Vec2(0.006f, l * 0.7f), Vec2(0.006f, l - 0.005f), Vec2(0, l)},
            8, Rotate(Vec3(0, 0, -90)), false);
    });
}

// The bat in its own space (see BatGrip.h): the handle's top at the origin, the blade down -y
// with its face along +z and the ridge behind.
const engine::Mesh& BatBlade(engine::Scene& scene) {
    return Shared(scene, "BatBlade", [](MeshBuilder& b) {
        using namespace scene::batting;
        const float top = -kHandleLength, length = kBladeLength;
        b.Box(Vec3(0.108f, length, 0.035f), Translate(Vec3(0, top - length / 2, 0.005f)));
        b.Lathe({Vec2(0.02f, 0), Vec2(0.035f, length * 0.15f), Vec2(0.03f, length * 0.8f),
                 Vec2(0.012f, length)},
                10, Translate(Vec3(0, top - length, -0.01f)) * Scale(Vec3(1, 1, 0.8f)), true);
    });
}

const engine::Mesh& BatHandle(engine::Scene& scene) {
    return Shared(scene, "BatHandle", [](MeshBuilder& b) {
        b.Cylinder(0.017f, 0.016f, scene::batting::kHandleLength + 0.02f, 10,
                   Translate(Vec3(0, -scene::batting::kHandleLength - 0.02f, 0)));
    });
}

const engine::Mesh& CursorMesh(engine::Scene& scene) {
    return Shared(scene, "AimCursor", [](MeshBuilder& b) {
        // Lies on the pitch: the cursor floats 0.1 above it.
        b.Annulus(0.13f, 0.18f, 32, 1, Translate(Vec3(0, -0.094f, 0)));
        b.Annulus(0.0f, 0.04f, 16, 1, Translate(Vec3(0, -0.094f, 0)));
    });
}

const engine::Mesh& MarkerMesh(engine::Scene& scene) {
    return Shared(scene, "PitchMarker", [](MeshBuilder& b) {
        b.Annulus(0.35f, 0.45f, 40, 1, Translate(Vec3(0, 0.001f, 0)));
    });
}

const engine::Mesh& UnitStrip(engine::Scene& scene) {
    return Shared(scene, "UnitStrip", [](MeshBuilder& b) {
        b.Grid({1, 1}, 4, 24, {1, 1}, Translate(Vec3(0, 0.004f, 0)));
    });
}

void Fill(engine::MeshRenderer& r, const engine::Mesh& mesh, engine::Material* material,
          bool castShadows = true) {
    r.mesh = &mesh;
    if (!r.sharedMaterial) r.sharedMaterial = material;
    r.castShadows = castShadows;
}

// Bails sit in the grooves of each pair of neighbouring stumps; each rides on its outer stump
// so it flies with it when the wicket is broken.
void AddBails(engine::Scene& scene, const LookAssets& a) {
    std::vector<engine::GameObject*> stumps;
    for (const auto& o : scene.Objects())
        if (o->CompareTag("stump")) stumps.push_back(o.get());
    std::sort(stumps.begin(), stumps.end(), [](auto* l, auto* r) {
        return l->transform.position().x < r->transform.position().x;
    });
    if (stumps.size() != 3) return;
    const float spacing = stumps[1]->transform.position().x - stumps[0]->transform.position().x;
    const float top = scene::pitch::kStumpHeight / 2 + 0.008f;
    for (const int i : {0, 2}) {
        engine::GameObject& outer = *stumps[static_cast<size_t>(i)];
        if (outer.transform.Find("Bail")) continue;
        auto& bail = scene.CreateObject("Bail", &outer.transform);
        bail.transform.SetLocalPosition(Vec3(0, top, 0));
        // Each bail points from its stump towards the middle one.
        bail.transform.SetLocalEulerAngles(Vec3(0, i == 0 ? 0.0f : 180.0f, 0));
        auto& r = bail.AddComponent<engine::MeshRenderer>();
        Fill(r, BailMesh(scene, spacing), a.wood);
    }
}

// The wicket at the bowler's end: never hit, only seen.
void BuildBowlerWicket(engine::Scene& scene, const LookAssets& a) {
    using namespace scene::pitch;
    if (scene.FindIncludingInactive("BowlerEndWicket")) return;
    auto& wicket = scene.CreateObject("BowlerEndWicket");
    wicket.transform.SetPosition(Vec3(0, kPitchY + kStumpHeight / 2, kBowlerStumpsZ));
    for (const float x : {-kStumpSpacing, 0.0f, kStumpSpacing}) {
        auto& s = scene.CreateObject("Stump", &wicket.transform);
        s.transform.SetLocalPosition(Vec3(x, 0, 0));
        Fill(s.AddComponent<engine::MeshRenderer>(), StumpMesh(scene), a.wood);
    }
    for (const float x : {-kStumpSpacing, 0.0f}) {
        auto& b = scene.CreateObject("Bail", &wicket.transform);
        b.transform.SetLocalPosition(Vec3(x, kStumpHeight / 2 + 0.008f, 0));
        Fill(b.AddComponent<engine::MeshRenderer>(), BailMesh(scene, kStumpSpacing), a.wood);
    }
}

void DressBat(engine::Scene& scene, engine::GameObject& bat, const LookAssets& a) {
    if (bat.transform.Find("BatBladeMesh")) return;
    auto& blade = scene.CreateObject("BatBladeMesh", &bat.transform);
    Fill(blade.AddComponent<engine::MeshRenderer>(), BatBlade(scene), a.bat);
    auto& handle = scene.CreateObject("BatHandleMesh", &bat.transform);
    Fill(handle.AddComponent<engine::MeshRenderer>(), BatHandle(scene), a.batGrip);
}

bool IsSkeletonRoot(const engine::GameObject& go) {
    return go.transform.Find(bone::Hips) && go.transform.Find(bone::Head) &&
           go.transform.Find(bone::RightFoot);
}

// How a figure the builders left bare is dressed, from its name: batsmen (and the one who walks
// off) in batting kit, the keeper in his pads and gloves and a cap, fielders in caps.
FigureStyle StyleFromName(const std::string& name, const LookAssets& a) {
    FigureStyle style;
    auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("Keeper")) {
        style.kit = FigureKit::Keeping;
        style.kitTexture = a.keeperKitTexture;
        style.headwear = Headwear::Cap;
    } else if (has("Bats") || has("Striker") || has("ExitPlayer")) {
        style.kit = FigureKit::Batting;
    } else if (has("Fielder")) {
        style.headwear = Headwear::Cap;
    }
    return style;
}

void DressBareMeshes(engine::Scene& scene, const LookAssets& a) {
    std::vector<engine::GameObject*> objects;
    for (const auto& o : scene.Objects()) objects.push_back(o.get());
    for (engine::GameObject* go : objects) {
        for (const auto& c : go->Components()) {
            auto* r = dynamic_cast<engine::MeshRenderer*>(c.get());
            if (!r || r->mesh || dynamic_cast<engine::SkinnedMeshRenderer*>(r)) continue;
            if (go->CompareTag("bat")) continue;
            if (go->CompareTag("stump")) {
                Fill(*r, StumpMesh(scene), a.wood);
            } else if (const auto* sphere = go->GetComponent<engine::SphereCollider>()) {
                Fill(*r, BallMesh(scene, sphere->radius), a.ball);
            } else if (go->CompareTag("Ball")) {
                Fill(*r, BallMesh(scene, scene::pitch::kBallRadius), a.ball);
            } else if (go->name == "PitchStrip") {
                Fill(*r, UnitStrip(scene), a.pitch, false);
            } else if (go->name == "CursorObj") {
                Fill(*r, CursorMesh(scene), a.cursor, false);
            } else if (go->name == "TutorialMarker") {
                Fill(*r, MarkerMesh(scene), a.cursor, false);
            }
        }
    }
}

// The four and six celebrations burst confetti at the sides and the bottom of the picture:
// emitters riding on the main camera, a few metres in front of it. Made only for a ball whose
// scene left them out.
void AddConfetti(engine::Scene& scene) {
    engine::GameObject* camera = nullptr;
    game::BallCollision* ball = nullptr;
    for (const auto& o : scene.Objects()) {
        if (!camera && o->CompareTag("MainCamera")) camera = o.get();
        if (!ball) ball = o->GetComponent<game::BallCollision>();
    }
    if (!camera || !ball) return;
    struct Spot {
        engine::ParticleSystem* game::BallCollision::*field;
        const char* name;
        Vec3 at;
    };
    const Spot spots[] = {
        {&game::BallCollision::leftParticle, "ConfettiLeft", {-1.6f, -0.4f, 3}},
        {&game::BallCollision::rightParticle, "ConfettiRight", {1.6f, -0.4f, 3}},
        {&game::BallCollision::bottom1Particle, "ConfettiBottom1", {-0.6f, -1.1f, 3}},
        {&game::BallCollision::bottom2Particle, "ConfettiBottom2", {0.6f, -1.1f, 3}}};
    for (const Spot& spot : spots) {
        if (ball->*spot.field) continue;
        auto& go = scene.CreateObject(spot.name, &camera->transform);
        go.transform.SetLocalPosition(spot.at);
        auto& burst = go.AddComponent<engine::ParticleSystem>();
        burst.looping = false;
        burst.duration = 1;
        burst.emissionRate = 0;
        burst.burstCount = 70;
        burst.startSpeed = 2.2f;
        burst.startSize = 0.045f;
        burst.startLifetime = 1.8f;
        ball->*spot.field = &burst;
    }
}

// The match camera sees the ground through ambient occlusion, on from the start (the game's
// frame-rate guard may switch it off). A camera built without the effect gets one.
void TuneAmbientOcclusion(engine::Scene& scene) {
    for (const auto& o : scene.Objects()) {
        if (!o->CompareTag("MainCamera") || !o->GetComponent<engine::Camera>()) continue;
        auto* ao = o->GetComponent<engine::AmbientOcclusionEffect>();
        if (!ao) ao = &o->AddComponent<engine::AmbientOcclusionEffect>();
        // The camera stands 15 m from the wicket: creases of figures and stumps need a wider
        // reach than the effect's default to show at all.
        ao->radius = std::max(ao->radius, 0.6f);
        ao->intensity = std::max(ao->intensity, 1.2f);
    }
}

}  // namespace

void AddBatLook(engine::Scene& scene, engine::GameObject& bat) {
    DressBat(scene, bat, PrepareLook(scene));
}

void DressExistingObjects(engine::Scene& scene) {
    const LookAssets& a = PrepareLook(scene);
    DressBareMeshes(scene, a);
    AddBails(scene, a);
    BuildBowlerWicket(scene, a);
    std::vector<engine::GameObject*> objects;
    for (const auto& o : scene.Objects()) objects.push_back(o.get());
    for (engine::GameObject* go : objects) {
        if (go->CompareTag("bat")) DressBat(scene, *go, a);
        if (IsSkeletonRoot(*go) && !IsDressed(go->transform))
            DressFigure(scene, go->transform, StyleFromName(go->name, a));
    }
    AddConfetti(scene);
    TuneAmbientOcclusion(scene);
}

}  // namespace scene::look
