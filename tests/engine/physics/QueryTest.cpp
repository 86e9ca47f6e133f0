// Casts and overlap tests: layers, triggers, colliders inside the sphere at the start.
#include <algorithm>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Keeps the order of the hits, so comparing the names also checks how a query sorts its results.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name);
    return out;
}

class QueryTest : public PhysicsTest {
  protected:
    // The base classes are built before this member, so the scene behind world() already exists
    // when the layer is registered.
    int fielders = world().layers.AddLayer("FielderMask");

    BoxCollider& Fielder(const std::string& name, const Vec3& at) {
        BoxCollider& box = Box(name, at, {0.5f, 2, 0.5f});
        box.gameObject().layer = fielders;
        return box;
    }
};

TEST_F(QueryTest, SphereCastAllReportsCollidersAlreadyInsideTheSphereFirst) {
    // The sphere of radius 1 starts at the origin and travels 5, so it reaches z = 6. "inside"
    // begins at x = 0.25 and overlaps the start, "too far" begins at z = 19.75, and "behind" ends
    // at z = -3.75. "other layer" overlaps the start as well, and only the mask keeps it out.
    Fielder("inside", {0.5f, 0, 0});
    Fielder("ahead", {0, 0, 4});
    Fielder("too far", {0, 0, 20});
    Fielder("behind", {0, 0, -4});
    Box("other layer", {-0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    scene.Start();
    Frames(1);

    const auto hits =
        world().SphereCastAll({0, 0, 0}, 1, {0, 0, 1}, 5, world().layers.GetMask({"FielderMask"}));

    EXPECT_EQ(Names(hits), (std::vector<std::string>{"inside", "ahead"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].distance, 0);
    // The distance is how far the sphere's center travels before touching: the box face is at
    // 3.75, less the radius of 1, which makes 2.75. The hit point lies on the face itself.
    EXPECT_NEAR(hits[1].distance, 4 - 0.25f - 1, 0.01f);
    EXPECT_NEAR(hits[1].point.z, 3.75f, 0.01f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
}

// The fielder search: a sphere of 75 swept 2.1 along the ball's forward finds every fielder
// on the ground, near or far, in front or behind.
TEST_F(QueryTest, WideShortSweepFindsEveryFielderAroundTheBall) {
    // The farthest of these is 60 away, so all four already overlap the sphere of 75 at its start.
    // "outside" begins at z = 89.75, beyond the 77.1 that the sweep can reach.
    const std::vector<Vec3> spots = {{30, 0, 30}, {-50, 0, 10}, {0, 0, -60}, {5, 0, 2}};
    for (size_t i = 0; i < spots.size(); ++i) Fielder("f" + std::to_string(i), spots[i]);
    Fielder("outside", {0, 0, 90});
    Rigidbody& ball = Ball("ball", {0, 0.05f, 0});
    ball.SetUseGravity(false);
    scene.Start();
    Frames(1);

    auto hits = world().SphereCastAll(ball.position(), 75, ball.transform().forward(), 2.1f,
                                      world().layers.GetMask({"FielderMask"}));
    auto names = Names(hits);
    // Sorted because this test is about who is found, not in which order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
}

TEST_F(QueryTest, CastsSkipTriggersUnlessAskedAndNeverSeeDisabledOrInactiveColliders) {
    Box("trigger", {0, 0, 3}, {1, 1, 1}, true);
    BoxCollider& disabled = Box("disabled", {0, 0, 5}, {1, 1, 1});
    BoxCollider& inactive = Box("inactive", {0, 0, 7}, {1, 1, 1});
    Box("solid", {0, 0, 9}, {1, 1, 1});
    scene.Start();
    Frames(1);
    // Switched off after the last step, so the queries below must notice the change without
    // another one.
    disabled.enabled = false;
    inactive.gameObject().SetActive(false);

    EXPECT_EQ(Names(world().RaycastAll({0, 0, 0}, {0, 0, 1}, 20)),
              std::vector<std::string>{"solid"});
    EXPECT_EQ(Names(world().RaycastAll({0, 0, 0}, {0, 0, 1}, 20, LayerMask::All,
                                       QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"trigger", "solid"}));
    EXPECT_EQ(Names(world().SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 1}, 20)),
              std::vector<std::string>{"solid"});
    // Overlap tests follow the same rule as casts: a trigger counts only when asked for.
    EXPECT_TRUE(world().OverlapSphere({0, 0, 3}, 0.2f).empty());
    EXPECT_EQ(world()
                  .OverlapSphere({0, 0, 3}, 0.2f, LayerMask::All, QueryTriggerInteraction::Collide)
                  .size(),
              1u);

    // The box at z = 5 is seen again at once and comes before the one at z = 9, while the inactive
    // box stays unseen.
    disabled.enabled = true;
    EXPECT_EQ(Names(world().RaycastAll({0, 0, 0}, {0, 0, 1}, 20)),
              (std::vector<std::string>{"disabled", "solid"}));
}

TEST_F(QueryTest, RaycastFindsTheNearestHitWithinReach) {
    Box("near", {0, 0, 3}, {1, 1, 1});
    Box("far", {0, 0, 6}, {1, 1, 1});
    scene.Start();

    RaycastHit hit;
    // The direction has length 2, yet the distance comes back as 2.5, the gap to the face at 3 -
    // 0.5. Distances are therefore in world units, not multiples of the direction given.
    ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 2}, 10, LayerMask::All, &hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // A reach of 2 ends half a unit short of the nearest face.
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 2));
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(
        world().Raycast({0, 0, 0}, {0, 0, 1}, 10, world().layers.GetMask({"FielderMask"})));
    // A zero direction cannot be normalized; it counts as a miss.
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}, 10));
}

TEST_F(QueryTest, RayAgainstABodyOfSeveralCollidersNamesThePartItHits) {
    GameObject& figure = scene.CreateObject("figure");
    figure.transform.SetPosition({0, 0, 5});
    Rigidbody& body = figure.AddComponent<Rigidbody>();
    // Without gravity the figure stays at the height the rays are aimed at.
    body.SetUseGravity(false);
    GameObject& left = scene.CreateObject("left", &figure.transform);
    left.transform.SetLocalPosition({-1, 0, 0});
    left.AddComponent<SphereCollider>().radius = 0.4f;
    GameObject& right = scene.CreateObject("right", &figure.transform);
    right.transform.SetLocalPosition({1, 0, 0});
    right.AddComponent<SphereCollider>().radius = 0.4f;
    scene.Start();
    Frames(1);

    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({1, 0, 0}, {0, 0, 1}, 10, LayerMask::All, &hit));
    EXPECT_EQ(hit.collider->gameObject().name, "right");
    EXPECT_EQ(hit.rigidbody, &body);
    // The ray runs through the center of "right" at z = 5 and meets its surface one radius
    // earlier: 5 - 0.4 = 4.6.
    EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
    EXPECT_EQ(world().OverlapSphere({-1, 0, 5}, 0.1f),
              std::vector<Collider*>{left.GetComponent<Collider>()});
}

// A body whose parts sit on different layers: a masked query passes over the other objects
// before measuring them, but never over the body for its one part on the layer.
TEST_F(QueryTest, MaskedQueriesFindTheOnePartOfABodyOnTheirLayer) {
    GameObject& figure = scene.CreateObject("figure");
    figure.transform.SetPosition({0, 0, 5});
    figure.AddComponent<Rigidbody>().SetUseGravity(false);
    GameObject& body = scene.CreateObject("body", &figure.transform);
    body.AddComponent<SphereCollider>().radius = 0.4f;
    GameObject& hands = scene.CreateObject("hands", &figure.transform);
    hands.transform.SetLocalPosition({1, 0, 0});
    hands.AddComponent<SphereCollider>().radius = 0.4f;
    hands.layer = fielders;
    // Stands across both rays, nearer than the figure and on another layer, so an unmasked query
    // would hit it first.
    Box("wall", {0, 0, 3}, {4, 4, 0.2f});
    scene.Start();
    Frames(1);

    const int mask = world().layers.GetMask({"FielderMask"});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({1, 0, 0}, {0, 0, 1}, 10, mask, &hit));
    EXPECT_EQ(hit.collider->gameObject().name, "hands");
    // This ray goes through the "body" sphere, which is not on the layer, and "hands" only begins
    // at x = 0.6. Having one part in the mask does not make the other parts count.
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, mask));
    EXPECT_EQ(Names(world().SphereCastAll({1, 0, 0}, 0.5f, {0, 0, 1}, 10, mask)),
              (std::vector<std::string>{"hands"}));
    // The sphere's center is 0.5 from the center of each part, so it overlaps both; the mask
    // leaves only "hands".
    EXPECT_EQ(world().OverlapSphere({0.5f, 0, 5}, 0.6f, mask),
              std::vector<Collider*>{hands.GetComponent<Collider>()});
}

// Queries see the scene as it is now, not as it was at the last step.
TEST_F(QueryTest, QueriesSeeWhatMovedSinceTheLastStep) {
    Rigidbody& ball = Ball("ball", {0, 30, 0});
    BoxCollider& post = Box("post", {5, 0, 0}, {0.2f, 0.2f, 0.2f});
    scene.Start();
    Frames(30);

    // The ball has been falling for half a second, and the query finds it at the position it
    // reports now.
    EXPECT_EQ(world().OverlapSphere(ball.position(), 0.05f),
              std::vector<Collider*>{&ColliderOf(ball)});
    // From here on nothing steps the scene. The ball has a Rigidbody and the post has none, so
    // both kinds of collider are covered.
    ball.transform().SetPosition({20, 0, 0});
    EXPECT_EQ(world().OverlapSphere({20, 0, 0}, 0.05f), std::vector<Collider*>{&ColliderOf(ball)});
    post.transform().SetPosition({-5, 0, 0});
    EXPECT_EQ(world().OverlapSphere({-5, 0, 0}, 0.05f), std::vector<Collider*>{&post});
    // The post must also be gone from its old place, not merely found at the new one.
    EXPECT_TRUE(world().OverlapSphere({5, 0, 0}, 0.05f).empty());
}

}  // namespace
}  // namespace engine::physics_test
