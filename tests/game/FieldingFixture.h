#pragma once
// The fielding side on top of the ball fixture: fielder figures with their animators, chase
// components, bodies on the physics layer "FielderMask" and hand volumes three levels below
// each root; the placement service with six small position sets; a release point where the
// hidden ball waits and a batsman at the crease for the fielders to turn to.
#include <string>
#include <vector>

#include "BallFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/FieldingPositionsManager.h"
#include "game/My_Scripts/MinorScripts/FielderAnimationTrigger.h"

namespace game::test {

class FieldingFixture : public BallFixture {
  public:
    static constexpr int kCelebrations = 7;
    static inline const Vec3 kReleasePoint{0, 0.5f, -500};
    static inline const Vec3 kBatsman{0, -1.5f, 5};

    struct Fielder {
        GameObject* root = nullptr;
        engine::Animator* animator = nullptr;
        FielderMovement* movement = nullptr;
        GameObject* hands = nullptr;
        FielderAnimationTrigger* trigger = nullptr;
    };

    // Fielders standing at the given places (on the ground at y = -1.5 unless given), each
    // facing +z.
    explicit FieldingFixture(const std::vector<Vec3>& places, std::uint32_t seed = 1)
        : BallFixture(seed) {
        BuildController();
        auto& release = scene.CreateObject("ReleasePoint");
        release.transform.SetPosition(kReleasePoint);
        bowlingManager->bowlStartingPt = &release.transform;
        batsmanManager->transform().SetPosition(kBatsman);

        auto& managerObject = scene.CreateObject("FieldingPositionsManager");
        manager = &managerObject.AddComponent<FieldingPositionsManager>();
        bowlingManager->fieldingManager = manager;
        for (size_t i = 0; i < places.size(); ++i) AddFielder(places[i], static_cast<int>(i));
    }

    // Six position sets of the given sizes, spots numbered set * 100 + index along x.
    void BuildSets(const std::vector<int>& sizes) {
        std::vector<Transform*>* sets[] = {
            &manager->zerothQuadrantPostions, &manager->firstQuadrantPostions,
            &manager->secondQuadrantPostions, &manager->thirdQuadrantPostions,
            &manager->fourthQuadrantPostions, &manager->remainingQuadrantPositions};
        for (size_t set = 0; set < sizes.size() && set < 6; ++set) {
            sets[set]->clear();
            for (int i = 0; i < sizes[set]; ++i) {
                const int number = static_cast<int>(set) * 100 + i;
                auto& spot = scene.CreateObject("Spot" + std::to_string(number));
                spot.transform.SetPosition({static_cast<float>(number), -1.5f, 40});
                spot.transform.SetEulerAngles({0, 123, 0});
                sets[set]->push_back(&spot.transform);
            }
        }
    }

    // The spot number a fielder stands on (see BuildSets), or -1 off every spot.
    int SpotOf(int fielder) const {
        const Vec3 p = fielders[static_cast<size_t>(fielder)].root->transform.position();
        if (p.z != 40 || p.y != -1.5f) return -1;
        return static_cast<int>(p.x);
    }

    // Puts the hand volume of a fielder (a sphere of radius 1) centred on a point.
    void HandsAt(int fielder, const Vec3& centre) {
        fielders[static_cast<size_t>(fielder)].hands->transform.SetPosition(centre);
    }

    engine::AnimatorController controller{"Fielder"};
    FieldingPositionsManager* manager = nullptr;
    std::vector<Fielder> fielders;

  private:
    void BuildController() {
        controller.AddState("Idle", 2.0f, true);
        controller.AddState("Run", 0.6f, true);
        controller.AddState("FielderCatch", 1.2f, false);
        controller.AddState("FielderPickup", 1.0f, false);
        controller.defaultState = "Idle";
        controller.AddParameter("RandomCelebrations", 0);
        for (int k = 1; k <= kCelebrations; ++k) {
            const std::string state = "Celebration_" + std::to_string(k);
            controller.AddState(state, 1.5f, true);
            controller.AddAnyStateTransition(state, "RandomCelebrations", k);
        }
    }

    void AddFielder(const Vec3& place, int index) {
        Fielder f;
        f.root = &scene.CreateObject("Fielder" + std::to_string(index));
        f.root->tag = "Fielder";
        f.root->transform.SetPosition(place);
        f.animator = &f.root->AddComponent<engine::Animator>();
        f.animator->controller = &controller;
        f.movement = &f.root->AddComponent<FielderMovement>();
        f.movement->ballToChase = &ball->transform();
        auto& body = f.root->AddComponent<engine::CapsuleCollider>();
        body.isTrigger = true;
        body.center = {0, 0.9f, 0};
        body.radius = 0.4f;
        body.height = 1.8f;
        f.root->layer = scene.System<engine::PhysicsWorld>().layers.AddLayer("FielderMask");

        auto& hips = scene.CreateObject("Hips", &f.root->transform);
        hips.transform.SetLocalPosition({0, 0.95f, 0});
        auto& spine = scene.CreateObject("Spine", &hips.transform);
        spine.transform.SetLocalPosition({0, 0.05f, 0});
        f.hands = &scene.CreateObject("HandsTrigger", &spine.transform);
        f.hands->transform.SetLocalPosition({0, 0, 0.4f});
        auto& volume = f.hands->AddComponent<engine::SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 1;
        f.trigger = &f.hands->AddComponent<FielderAnimationTrigger>();
        f.trigger->fielderAnimator = f.animator;
        f.trigger->fielderMovement = f.movement;

        fielders.push_back(f);
        manager->fielders.push_back(&f.root->transform);
        bowlingManager->fieldingAnimators.push_back(f.animator);
        ball->fielderMovements.push_back(f.movement);
    }
};

}  // namespace game::test
