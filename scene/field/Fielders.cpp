#include "scene/field/Fielders.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AssetStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/MinorScripts/FielderAnimationTrigger.h"
#include "scene/field/FielderClips.h"
#include "scene/field/FieldingLog.h"
#include "scene/field/FieldingSpots.h"
#include "scene/figures/Skeleton.h"
#include "scene/pitch/Pitch.h"

namespace scene::field {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Vec3;

namespace {

// The celebration states are numbered from 1 to this count, which leaves 0 free to mean that none
// is asked for.
constexpr int kCelebrations = 7;

// Where the fielders stand before the first delivery places them: a plain field with men in
// the ring on both sides, two on the boundary and a slip. Set and spot within the set.
constexpr int kOpeningField[kFielderCount][2] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0},
                                                 {2, 2}, {3, 0}, {3, 3}, {5, 0}};

// Each call adds a new controller and new clips to the store, so BuildFielders calls it once,
// before its loop, and gives every animator the same controller.
const AnimatorController& FielderController(engine::AssetStore& assets) {
    // Moves a finished clip into the asset store and returns the stored object, so the states are
    // given a clip that outlives the temporary.
    auto clip = [&](AnimationClip made) -> const AnimationClip& {
        return assets.Add<AnimationClip>(std::move(made));
    };
    auto& controller = assets.Add<AnimatorController>("Fielder");
    controller.AddState("Idle", clip(MakeFielderIdleClip()));
    controller.AddState("Run", clip(MakeFielderRunClip()));
    controller.AddState("FielderCatch", clip(MakeFielderCatchClip()));
    controller.AddState("FielderPickup", clip(MakeFielderPickupClip()));
    controller.defaultState = "Idle";
    controller.AddExitTransition("FielderCatch");
    controller.AddExitTransition("FielderPickup");
    // The celebrations come in on the parameter alone, from whatever the fielder was doing,
    // and last until the fielders are set back to idle.
    controller.AddParameter("RandomCelebrations", 0);
    for (int k = 1; k <= kCelebrations; ++k) {
        const AnimationClip& celebration = clip(MakeFielderCelebrationClip(k));
        controller.AddState(celebration.name, celebration);
        // The parameter starts at 0 and k at 1, so no celebration matches until the value is set;
        // 3, for example, selects Celebration_03.
        controller.AddAnyStateTransition(celebration.name, "RandomCelebrations", k);
    }
    return controller;
}

void BuildSpots(engine::Scene& scene, game::FieldingPositionsManager& manager,
                const std::array<std::vector<FieldingSpot>, kSpotSets>& spotSets) {
    // The lists stand in the order of FieldingSpotSets: set s of the table fills list s here, so
    // the two must change together.
    std::vector<engine::Transform*>* sets[kSpotSets] = {
        &manager.zerothQuadrantPostions, &manager.firstQuadrantPostions,
        &manager.secondQuadrantPostions, &manager.thirdQuadrantPostions,
        &manager.fourthQuadrantPostions, &manager.remainingQuadrantPositions};
    const char* setNames[kSpotSets] = {"Quadrant0", "Quadrant1", "Quadrant2",
                                       "Quadrant3", "Quadrant4", "Remaining"};
    auto& parent = scene.CreateObject("FieldingPositions");
    for (int s = 0; s < kSpotSets; ++s) {
        auto& group = scene.CreateObject(setNames[s], &parent.transform);
        for (const FieldingSpot& spot : spotSets[static_cast<size_t>(s)]) {
            auto& marker = scene.CreateObject(spot.name, &group.transform);
            marker.transform.SetPosition(spot.position);
            // The manager keeps a pointer to the marker's transform, so the marker has to stay in
            // the scene for as long as the manager uses the spot.
            sets[s]->push_back(&marker.transform);
        }
    }
}

// The hand volume, three levels below the root as the take expects: root/Hips/Spine.
game::FielderAnimationTrigger& BuildHands(engine::Scene& scene, engine::GameObject& root,
                                          engine::Animator& animator,
                                          game::FielderMovement& movement) {
    engine::Transform* spine = root.transform.Find(bone::Spine);
    auto& hands = scene.CreateObject("HandsTrigger", spine);
    const float spineHeight = RestPosition(bone::Hips).y + RestPosition(bone::Spine).y;
    // Bone offsets are relative to their parents, so the spine's height above the root is the sum
    // of the hip and spine offsets. Subtracting it puts this object kHandsHeight above the root in
    // the rest pose.
    hands.transform.SetLocalPosition({0, kHandsHeight - spineHeight, kHandsForward});
    auto& volume = hands.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    // The box's middle is (4.1 - 0.3) / 2 = 1.9 above the turf, which is 1.05 above the hands; at
    // 4.4 tall it then spans -0.3 to 4.1. The negative z cancels the forward offset, so the box is
    // centred on the body and reaches as far behind as in front.
    volume.center = {0, (kHandsTop + kHandsBottom) / 2 - kHandsHeight, -kHandsForward};
    volume.size = {2 * kHandsReach, kHandsTop - kHandsBottom, 2 * kHandsReach};
    auto& take = hands.AddComponent<game::FielderAnimationTrigger>();
    take.fielderAnimator = &animator;
    take.fielderMovement = &movement;
    return take;
}

}  // namespace

Fielders BuildFielders(engine::Scene& scene, const pitch::Pitch& pitch) {
    Fielders built;
    auto& assets = scene.System<engine::AssetStore>();
    const AnimatorController& controller = FielderController(assets);

    built.manager = &scene.CreateObject("FieldingPositionsManager")
                         .AddComponent<game::FieldingPositionsManager>();
    const auto spots = FieldingSpotSets();
    BuildSpots(scene, *built.manager, spots);

    engine::Transform* ball = pitch.ball ? &pitch.ball->transform : nullptr;
    // The one place the game's layer is named to the physics world.
    const int fielderLayer = scene.System<engine::PhysicsWorld>().layers.AddLayer("FielderMask");
    for (int i = 0; i < kFielderCount; ++i) {
        auto& root = scene.CreateObject("Fielder_" + std::to_string(i + 1));
        root.tag = "Fielder";
        root.layer = fielderLayer;
        const auto [set, index] = kOpeningField[i];
        root.transform.SetPosition(
            spots[static_cast<size_t>(set)][static_cast<size_t>(index)].position);
        root.transform.LookAt(Vec3(0));
        BuildSkeleton(scene, root.transform);

        auto& animator = root.AddComponent<engine::Animator>();
        animator.controller = &controller;
        auto& movement = root.AddComponent<game::FielderMovement>();
        movement.ballToChase = ball;
        // A trigger, so the ball runs through a fielder it has not been taken by instead of
        // glancing off his shins.
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.isTrigger = true;
        body.center = {0, kFielderBodyHeight / 2, 0};
        body.radius = kFielderBodyRadius;
        body.height = kFielderBodyHeight;

        built.hands.push_back(&BuildHands(scene, root, animator, movement));
        built.figures.push_back(&root);
        built.animators.push_back(&animator);
        built.movements.push_back(&movement);
        built.manager->fielders.push_back(&root.transform);
    }

    built.manager->gameObject().AddComponent<FieldingLog>(built.manager->fielders);
    if (pitch.bowling) pitch.bowling->fieldingAnimators = built.animators;
    if (pitch.ball)
        if (auto* contact = pitch.ball->GetComponent<game::BallCollision>())
            contact->fielderMovements = built.movements;
    return built;
}

}  // namespace scene::field
