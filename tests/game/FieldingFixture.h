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
    explicit FieldingFixture(const std::vector<Vec3>& places, std::uint32_t seed = 1);

    // Six position sets of the given sizes, spots numbered set * 100 + index along x.
    void BuildSets(const std::vector<int>& sizes);

    // The spot number a fielder stands on (see BuildSets), or -1 off every spot.
    int SpotOf(int fielder) const;

    // Puts the hand volume of a fielder (a sphere of radius 1) centred on a point.
    void HandsAt(int fielder, const Vec3& centre);

    engine::AnimatorController controller{"Fielder"};
    FieldingPositionsManager* manager = nullptr;
    std::vector<Fielder> fielders;

  private:
    void BuildController();
    void AddFielder(const Vec3& place, int index);
};

}  // namespace game::test
