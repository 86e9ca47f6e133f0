// One headless frame of a physics-heavy scene against the bare Bullet world it wraps.
//
// Both hold the same bodies: static boxes (ground, pitch, stumps' plinth, stands), a few
// resting dynamic boxes, ten trigger volumes (nested run-layer cylinders around the ground and
// boxes along the pitch) and a ball relaunched every second with continuous detection.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;

enum class Kind { Static, Dynamic, TriggerBox, TriggerCylinder };

struct Piece {
    Kind kind;
    Vec3 position;
    Vec3 size;  // box size, or (radius, height, -) for a cylinder
};

constexpr float kFrame = 1 / 60.f;
constexpr int kFramesPerLaunch = 60;
const Vec3 kLaunchFrom(0, 2, -10);
const Vec3 kLaunchVelocity(0.5f, 3, 20);
constexpr float kBallRadius = 0.05f;

// The single source of bodies for the engine scene and the bare Bullet worlds, so their timings
// compare like with like. The ball is not in the list; each benchmark adds its own.
std::vector<Piece> Layout() {
    std::vector<Piece> pieces;
    pieces.push_back({Kind::Static, {0, -0.5f, 0}, {150, 1, 150}});   // ground
    pieces.push_back({Kind::Static, {0, 0.01f, 0}, {3, 0.02f, 22}});  // pitch
    for (int i = 0; i < 32; ++i) {                                    // stands and boards
        // The 32 boxes stand evenly on a circle of radius 70: i = 8 is a quarter turn, at about
        // (0, 2, 70). They are not rotated, so each keeps its long side along x.
        const float a = static_cast<float>(i) / 32 * 6.2831853f;
        pieces.push_back({Kind::Static, {70 * std::cos(a), 2, 70 * std::sin(a)}, {14, 4, 1}});
    }
    // Centres run from x = -0.2 to 0.2 in steps of 0.1; at 0.04 wide they leave gaps of 0.06 and
    // do not touch each other.
    for (int i = 0; i < 5; ++i)  // stumps and bails at rest
        pieces.push_back({Kind::Dynamic, {-0.2f + 0.1f * i, 0.36f, 10}, {0.04f, 0.7f, 0.04f}});
    // The radii are 12, 24, 36, 48 and 60 about one centre, so the launch point and the stumps,
    // both 10 from the middle, lie inside all five.
    for (int i = 0; i < 5; ++i)  // run layers
        pieces.push_back({Kind::TriggerCylinder, {0, 1, 0}, {12.0f + 12 * i, 4, 0}});
    // Centres run from z = 2 to z = 10, and the last box encloses the middle of the stumps' row.
    for (int i = 0; i < 5; ++i)  // batting trigger, gate, tutorial marker, keeper's volumes
        pieces.push_back({Kind::TriggerBox, {0, 0.5f, 2.0f + 2 * i}, {2, 1, 0.5f}});
    return pieces;
}

// The scene is built and started before the loop, so the timing covers the launches and steps
// alone.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Scene scene;
    for (const Piece& s : Layout()) {
        engine::GameObject& go = scene.CreateObject("body");
        go.transform.SetPosition(s.position);
        if (s.kind == Kind::TriggerCylinder) {
            auto& c = go.AddComponent<engine::CylinderCollider>();
            c.radius = s.size.x;
            c.height = s.size.y;
            c.isTrigger = true;
            // A cylinder is complete here; going on would give it a box collider as well.
            continue;
        }
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = s.size;
        box.isTrigger = s.kind == Kind::TriggerBox;
        if (s.kind == Kind::Dynamic) go.AddComponent<engine::Rigidbody>();
    }
    engine::GameObject& ballObject = scene.CreateObject("ball");
    ballObject.AddComponent<engine::SphereCollider>().radius = kBallRadius;
    auto& ball = ballObject.AddComponent<engine::Rigidbody>();
    ball.SetMass(0.16f);
    // At about 20 units a second the ball covers some 0.34 in a frame, over three times its own
    // diameter, so tests at the end positions alone could miss a thin stump.
    ball.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    scene.Start();

    int frame = 0;
    for (auto _ : state) {
        // The count is tested before it grows, so the ball is launched ahead of the very first
        // step and then at frames 60, 120 and so on.
        if (frame++ % kFramesPerLaunch == 0) {
            ball.SetPosition(kLaunchFrom);
            ball.SetVelocity(kLaunchVelocity);
        }
        scene.Step(kFrame);
    }
    benchmark::DoNotOptimize(ball.position());
}
BENCHMARK(BM_HeadlessFrame);

// Bullet used directly, one object per body and no scene around it. Stock, it keeps the
// triggers awake, so each is tested every step against every body resting inside it; tuned,
// it sleeps what never moves and skips refreshing static boxes, as the engine's world does.
struct BareWorld {
    // Declaration order matters: the dispatcher takes the configuration's address and the world
    // takes the addresses of all four members above it. Shapes come before objects so that
    // objects, destroyed first, never outlive the shapes they point to.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    // A copy would hold pointers into the world it was copied from.
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;
    bool tuned;

    explicit BareWorld(bool tunedWorld) : tuned(tunedWorld) {
        world.setGravity({0, -9.81f, 0});
        // Without the forced refresh Bullet updates the bounding boxes of active objects only, and
        // it puts static bodies to sleep when they are added.
        world.setForceUpdateAllAabbs(!tuned);
    }
    ~BareWorld() {
        // The objects are destroyed before the world, which must not be left holding pointers to
        // them.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, const Vec3& at, float mass) {
        btVector3 inertia(0, 0, 0);
        // A mass of 0 makes the body static in Bullet, and its inertia stays zero.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape.get(), inertia));
        // There is no motion state to supply a position, so it is set here, before the body is
        // added, because adding computes its first bounding box.
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        btRigidBody& ref = *body;
        world.addRigidBody(&ref);
        // Moving the owners into the vectors leaves the shape and body where they are, so the
        // world's pointers and the returned reference stay valid.
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(body));
        return ref;
    }

    void AddTrigger(std::unique_ptr<btCollisionShape> shape, const Vec3& at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        // Overlaps are still found, but they push nothing.
        object->setCollisionFlags(object->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        if (tuned) {
            // The mask clears the trigger group's own bit, so the nested triggers never pair with
            // one another.
            world.addCollisionObject(
                object.get(), btBroadphaseProxy::SensorTrigger,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
            // Bullet skips a pair when both sides are asleep, so a sleeping trigger costs narrow
            // tests only against bodies that are awake.
            object->setActivationState(ISLAND_SLEEPING);
        } else {
            world.addCollisionObject(object.get());  // static group: meets moving bodies only
        }
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
    }
};

void BareBulletSteps(benchmark::State& state, bool tuned) {
    BareWorld bare(tuned);
    for (const Piece& s : Layout()) {
        // Bullet takes half sizes. The cylinder does not use this value, since its x is already a
        // radius: {12, 4} becomes half extents (12, 2, 12).
        const btVector3 half(s.size.x / 2, s.size.y / 2, s.size.z / 2);
        switch (s.kind) {
            case Kind::Static:
                bare.AddBody(std::make_unique<btBoxShape>(half), s.position, 0);
                break;
            case Kind::Dynamic:
                bare.AddBody(std::make_unique<btBoxShape>(half), s.position, 1);
                break;
            case Kind::TriggerBox:
                bare.AddTrigger(std::make_unique<btBoxShape>(half), s.position);
                break;
            case Kind::TriggerCylinder:
                bare.AddTrigger(
                    std::make_unique<btCylinderShape>(btVector3(s.size.x, s.size.y / 2, s.size.x)),
                    s.position);
                break;
        }
    }
    btRigidBody& ball =
        bare.AddBody(std::make_unique<btSphereShape>(kBallRadius), kLaunchFrom, 0.16f);
    // A step that moves the ball more than 0.025 brings in the swept test, made with a sphere of
    // 0.045, just inside the ball's own 0.05.
    ball.setCcdMotionThreshold(0.5f * kBallRadius);
    ball.setCcdSweptSphereRadius(0.9f * kBallRadius);

    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerLaunch == 0) {
            const btTransform start(btQuaternion::getIdentity(),
                                    {kLaunchFrom.x, kLaunchFrom.y, kLaunchFrom.z});
            ball.setWorldTransform(start);
            // Bullet keeps an interpolated transform beside the world one; both move, so neither
            // holds the place the ball had reached.
            ball.setInterpolationWorldTransform(start);
            ball.setLinearVelocity({kLaunchVelocity.x, kLaunchVelocity.y, kLaunchVelocity.z});
            // A ball that has come to rest may be asleep, and setting its velocity does not wake
            // it.
            ball.activate(true);
        }
        // At most one fixed step runs per call; when the fixed step is longer than a frame, some
        // calls only accumulate time.
        bare.world.stepSimulation(kFrame, 1, engine::Time::fixedDeltaTime);
    }
    benchmark::DoNotOptimize(ball.getWorldTransform().getOrigin().x());
}

void BM_BareBulletStep(benchmark::State& state) {
    BareBulletSteps(state, false);
}
BENCHMARK(BM_BareBulletStep);

// The difference from the stock run shows what the sleeping triggers and skipped box refreshes
// save.
void BM_BareBulletStepTuned(benchmark::State& state) {
    BareBulletSteps(state, true);
}
BENCHMARK(BM_BareBulletStepTuned);

}  // namespace
