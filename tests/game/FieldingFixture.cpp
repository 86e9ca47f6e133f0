/*
 * Builds a fielding side in the scene and registers it with the managers that drive it. The
 * constructor prepares the shared animator controller, the release point and the placement
 * service, then adds one figure per given place. BuildSets and SpotOf work as a pair: the first
 * encodes a spot's number in its x coordinate and the second reads it back from where a fielder
 * stands. Call BuildSets before any placement whose result SpotOf is to name.
 */
#include "tests/game/FieldingFixture.h"

namespace game::test {

// The order matters: AddFielder registers each figure with manager, so the placement service must
// exist before the loop. A fielder's index is the position of its place in the list.
FieldingFixture::FieldingFixture(const std::vector<Vec3>& places, std::uint32_t seed)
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

// Sizes {2, 0, 3} give spots 0 and 1, an empty second set, and spots 200 to 202; the other three
// sets keep what they had. Entries past the sixth are ignored. Keep each size at 100 or less, or
// numbers run into the next set's.
void FieldingFixture::BuildSets(const std::vector<int>& sizes) {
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

// Exact comparison is fine because 40 and -1.5 have exact float forms and BuildSets places spots
// at those values. Only y and z are tested, so a fielder put at that depth by other means also
// yields a number. The index is not checked.
int FieldingFixture::SpotOf(int fielder) const {
    const Vec3 p = fielders[static_cast<size_t>(fielder)].root->transform.position();
    if (p.z != 40 || p.y != -1.5f) return -1;
    return static_cast<int>(p.x);
}

void FieldingFixture::HandsAt(int fielder, const Vec3& centre) {
    fielders[static_cast<size_t>(fielder)].hands->transform.SetPosition(centre);
}

void FieldingFixture::BuildController() {
    controller.AddState("Idle", 2.0f, true);
    controller.AddState("Run", 0.6f, true);
    controller.AddState("FielderCatch", 1.2f, false);
    controller.AddState("FielderPickup", 1.0f, false);
    controller.defaultState = "Idle";
    // The value 0 matches no transition, so a figure celebrates only once the parameter is set to
    // 1 through kCelebrations; 3 leads to Celebration_3.
    controller.AddParameter("RandomCelebrations", 0);
    for (int k = 1; k <= kCelebrations; ++k) {
        const std::string state = "Celebration_" + std::to_string(k);
        controller.AddState(state, 1.5f, true);
        controller.AddAnyStateTransition(state, "RandomCelebrations", k);
    }
}

void FieldingFixture::AddFielder(const Vec3& place, int index) {
    Fielder f;
    f.root = &scene.CreateObject("Fielder" + std::to_string(index));
    f.root->tag = "Fielder";
    f.root->transform.SetPosition(place);
    f.animator = &f.root->AddComponent<engine::Animator>();
    f.animator->controller = &controller;
    f.movement = &f.root->AddComponent<FielderMovement>();
    f.movement->ballToChase = &ball->transform();
    auto& body = f.root->AddComponent<engine::CapsuleCollider>();
    // As a trigger the body reports overlaps without pushing the ball away.
    body.isTrigger = true;
    // Half the height of 1.8 puts the capsule's foot at the root, which stands on the ground.
    body.center = {0, 0.9f, 0};
    body.radius = 0.4f;
    body.height = 1.8f;
    f.root->layer = scene.System<engine::PhysicsWorld>().layers.AddLayer("FielderMask");

    // The offsets add up to hands 1.0 above the root and 0.4 in front; for a root at y = -1.5 that
    // is y = -0.5. The depth of the chain matters, because a take turns the root three parents up
    // from the hands.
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
    // The trigger acts on this figure's own animator and movement, so both must have been added
    // already.
    f.trigger->fielderAnimator = f.animator;
    f.trigger->fielderMovement = f.movement;

    // Copying f is cheap and harmless to identity: it holds only pointers to objects created in
    // the scene.
    fielders.push_back(f);
    manager->fielders.push_back(&f.root->transform);
    bowlingManager->fieldingAnimators.push_back(f.animator);
    ball->fielderMovements.push_back(f.movement);
}

}  // namespace game::test
