// World-space bounds and nearest points of each collider shape, with scale and rotation.
#include <functional>

#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Compares each component with an absolute tolerance, which absorbs the float rounding of rotation
// and scale.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsTest, BoundsCoverTheScaledTurnedShape) {
    BoxCollider& box = Box("box", {1, 2, 3}, {2, 1, 4});
    box.center = {0, 0.5f, 0};
    box.transform().SetEulerAngles({0, 90, 0});  // its z now runs along world x
    box.transform().SetLocalScale({1, 2, 1});

    const Bounds b = box.bounds();
    // The center offset of 0.5 is doubled by the y scale, giving 2 + 1 = 3. The size {2, 1, 4}
    // scales to {2, 2, 4}, which halves to {1, 1, 2}, and the quarter turn swaps x and z to give
    // {2, 1, 1}.
    ExpectNear(b.center, {1, 3, 3});
    ExpectNear(b.extents, {2, 1, 1});
    // The bounds end at x = 1 + 2 = 3, so these two points lie just inside and just outside.
    EXPECT_TRUE(b.Contains({2.9f, 3, 3}));
    EXPECT_FALSE(b.Contains({3.1f, 3, 3}));
}

TEST(ColliderClosestPoint, EachShapeGivesItsNearestSurfacePointOrThePointInside) {
    struct Case {
        const char* name;
        std::function<Collider&(GameObject&)> make;
        Vec3 query;
        Vec3 expected;
    };
    // The shapes keep their default dimensions, and the expected points depend on them. For the
    // box each axis is clamped on its own to half a unit: x goes from 3 to 0.5, y stays 0.2, z
    // goes from -4 to -0.5.
    const std::vector<Case> cases = {
        {"box",
         [](GameObject& g) -> Collider& { return g.AddComponent<BoxCollider>(); },
         {3, 0.2f, -4},
         {0.5f, 0.2f, -0.5f}},
        {"sphere",
         [](GameObject& g) -> Collider& { return g.AddComponent<SphereCollider>(); },
         {0, 0, 5},
         {0, 0, 0.5f}},
        {"point inside a sphere",
         [](GameObject& g) -> Collider& { return g.AddComponent<SphereCollider>(); },
         {0.1f, 0, 0},
         {0.1f, 0, 0}},
        {"capsule side",
         [](GameObject& g) -> Collider& { return g.AddComponent<CapsuleCollider>(); },
         {4, 0.3f, 0},
         {0.5f, 0.3f, 0}},
        {"capsule cap",
         [](GameObject& g) -> Collider& { return g.AddComponent<CapsuleCollider>(); },
         {0, 5, 0},
         {0, 1, 0}},
        {"cylinder rim",
         [](GameObject& g) -> Collider& { return g.AddComponent<CylinderCollider>(); },
         {3, 4, 0},
         {0.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        GameObject& go = s.scene.CreateObject(c.name);
        Collider& collider = c.make(go);
        ExpectNear(collider.ClosestPoint(c.query), c.expected);
        // Moved and scaled, the same point follows the object.
        go.transform.SetPosition({10, 0, 0});
        // No step runs between the move and the next call, so ClosestPoint has to work from the
        // current transform. For the box the query becomes {16, 0.4, -8} and the answer {11, 0.4,
        // -1}.
        go.transform.SetLocalScale({2, 2, 2});
        ExpectNear(collider.ClosestPoint(Vec3(10, 0, 0) + c.query * 2.0f),
                   Vec3(10, 0, 0) + c.expected * 2.0f);
    }
}

}  // namespace
}  // namespace engine::physics_test
