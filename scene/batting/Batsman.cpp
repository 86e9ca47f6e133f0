#include "scene/batting/Batsman.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/SwipeTrail/SwipeTrail.h"
#include "scene/batting/BatGrip.h"
#include "scene/batting/ShotClips.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/MeshBuilder.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/ui/Widgets.h"

namespace scene::batting {

namespace {

using engine::GameObject;
using engine::Vec2;

// The blade's collider is wider and thicker than the blade itself: a forgiving bat, as a touch
// game wants, that still has to be swung to the ball.
constexpr Vec3 kBladeCollider{0.22f, kBladeLength, 0.12f};
// The direction arrow lies on the pitch in front of the batsman.
constexpr Vec3 kArrowPosition{pitch::kBatsmanStance.x, pitch::kPitchY + 0.02f, 2.2f};
constexpr float kArrowLength = 1.2f;

engine::AssetStore& Assets(engine::Scene& scene) {
    return scene.System<engine::AssetStore>();
}

GameObject& BuildBat(engine::Scene& scene, engine::Transform& figure, Batsman& out) {
    auto& bat = scene.CreateObject("Bat", figure.Find(bone::RightHand));
    bat.tag = "bat";
    auto& blade = bat.AddComponent<engine::BoxCollider>();
    blade.center = Vec3(0, -kSweetSpot, 0);
    blade.size = kBladeCollider;
    // The ball passes through the bat until the batsman swings at it.
    blade.isTrigger = true;
    out.bat = &bat;
    out.batCollider = &blade;
    return bat;
}

// A flat arrow pointing along +x, so that turning it to yaw -angle points it the way a swipe
// of that screen angle went.
engine::Mesh& ArrowMesh(engine::Scene& scene) {
    look::MeshBuilder arrow;
    arrow.SetColor({1, 0.85f, 0.1f, 0.9f});
    const float shaft = kArrowLength * 0.65f;
    arrow.Box(Vec3(shaft, 0.01f, 0.12f), glm::translate(engine::Mat4(1), Vec3(shaft / 2, 0, 0)));
    arrow.Triangle(Vec3(shaft, 0.01f, -0.22f), Vec3(shaft, 0.01f, 0.22f),
                   Vec3(kArrowLength, 0.01f, 0));
    return Assets(scene).Add<engine::Mesh>(arrow.Build("DirectionArrow"));
}

engine::Transform& BuildDirectionShower(engine::Scene& scene) {
    auto& shower = scene.CreateObject("DirectionShower");
    shower.transform.SetPosition(kArrowPosition);
    auto& renderer = shower.AddComponent<engine::MeshRenderer>();
    renderer.mesh = &ArrowMesh(scene);
    auto& material = Assets(scene).Add<engine::Material>("DirectionArrow");
    material.shading = engine::Shading::Unlit;
    material.transparent = true;
    renderer.sharedMaterial = &material;
    // It springs out from the batsman's feet when shown.
    auto& pop = Assets(scene).Add<engine::AnimationClip>("DirectionShowerAnim", 0.3f);
    pop.AddScaleKey("", 0, Vec3(0.2f, 1, 0.2f));
    pop.AddScaleKey("", 0.2f, Vec3(1.1f, 1, 1.1f));
    pop.AddScaleKey("", 0.3f, Vec3(1, 1, 1));
    shower.AddComponent<engine::Animation>().AddClip(pop);
    shower.SetActive(false);
    return shower.transform;
}

engine::Transform& BuildTouchTrail(engine::Scene& scene) {
    auto& trail = scene.CreateObject("TouchTrail");
    auto& ribbon = trail.AddComponent<engine::TrailRenderer>();
    // Drawn on the screen under the finger, so no camera move can stretch it across the
    // ground; it fades in a fifth of a second of real time, frozen game or not.
    ribbon.screenSpace = true;
    ribbon.time = 0.2f;
    ribbon.startWidth = 14;
    ribbon.endWidth = 2;
    ribbon.enabled = false;
    trail.AddComponent<game::SwipeTrail>().tr = &ribbon;
    return trail.transform;
}

// "PERFECT", "EARLY", "LATE" and "WRONG SIDE", shown over the match screen.
void BuildTimingBadges(engine::Scene& scene, game::BatsmanManager& batting) {
    GameObject* hud = scene.FindIncludingInactive("gameHUDPanel");
    auto badge = [&](const char* name, const char* text, engine::Color colour) -> GameObject* {
        if (!hud) {
            GameObject& plain = scene.CreateObject(name);
            plain.SetActive(false);
            return &plain;
        }
        auto& label =
            ui::Label(scene, name, hud->transform, {{0.5f, 0.62f}, {0, 0}, {420, 70}}, text, 52);
        label.color = colour;
        label.gameObject().SetActive(false);
        return &label.gameObject();
    };
    batting.batTimingPerfect = badge("BatTimingPerfect", "PERFECT", {0.3f, 1, 0.3f, 1});
    batting.batTimingEarly = badge("BatTimingEarly", "EARLY", {1, 0.8f, 0.2f, 1});
    batting.batTimingLate = badge("BatTimingLate", "LATE", {1, 0.45f, 0.2f, 1});
    batting.batWrongSide = badge("BatWrongSide", "WRONG SIDE", {1, 0.25f, 0.25f, 1});
}

}  // namespace

Batsman BuildBatsman(engine::Scene& scene, game::BowlingManager* bowling) {
    Batsman out;
    auto& root = scene.CreateObject("Batsman");
    root.transform.SetPosition(pitch::kBatsmanStance);
    // Facing the bowler, down the pitch towards -z.
    root.transform.SetEulerAngles(Vec3(0, 180, 0));
    BuildSkeleton(scene, root.transform);
    out.root = &root;
    out.body = root.transform.Find(bone::Hips)->gameObject;

    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = &BuildBatsmanController(Assets(scene));
    out.animator = &animator;

    auto& batting = root.AddComponent<game::BatsmanManager>();
    out.manager = &batting;
    BuildBat(scene, root.transform, out);
    batting.batCollider = out.batCollider;
    batting.directionShower = &BuildDirectionShower(scene);
    batting.touchTrail = &BuildTouchTrail(scene);
    BuildTimingBadges(scene, batting);

    if (bowling) bowling->batsmanRender = out.body;
    return out;
}

}  // namespace scene::batting
