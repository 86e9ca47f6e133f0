// Rigid bodies: forces, gravity, kinematic bodies, sleep, teleports, drag, constraints, scale.
#include "PhysicsFixture.h"

namespace engine::physics_test {
namespace {

// Expected values below are written in terms of this step. Fifty steps make one second here, so it
// is 0.02 s, the figure used in the worked numbers that follow.
constexpr float kStep = Time::fixedDeltaTime;

TEST(ForceModes, EachModeChangesVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        float mass;
        Vec3 force;
        Vec3 atOnce;     // velocity straight after the call
        Vec3 afterStep;  // velocity after one step
    };
    const Vec3 f(100, 50, -20);
    // With mass 2 and a step of 0.02, Force ends at (1, 0.5, -0.2) and Acceleration, which ignores
    // mass, at (2, 1, -0.4). Impulse gives (50, 25, -10) and VelocityChange the whole of f, both
    // at once and with no step in the formula.
    const std::vector<Case> cases = {
        {ForceMode::Force, 2, f, Vec3(0), f / 2.0f * kStep},
        {ForceMode::Acceleration, 2, f, Vec3(0), f * kStep},
        {ForceMode::Impulse, 2, f, f / 2.0f, f / 2.0f},
        {ForceMode::VelocityChange, 2, f, f, f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh stage for each row keeps velocity left by one mode out of the next.
        Stage s;
        Rigidbody& ball = s.Ball("ball", {0, 10, 0});
        ball.SetUseGravity(false);
        ball.SetMass(c.mass);
        s.scene.Start();
        s.Steps(1);
        ball.AddForce(c.force, c.mode);
        // Read before any step runs: this separates the modes that write velocity immediately from
        // those that wait for the step.
        const Vec3 now = ball.velocity();
        s.Steps(1);
        const Vec3 later = ball.velocity();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(now[i], c.atOnce[i], 1e-4f);
            EXPECT_NEAR(later[i], c.afterStep[i], 1e-4f);
        }
        // A force acts on one step only.
        s.Steps(1);
        EXPECT_NEAR(glm::length(ball.velocity() - later), 0, 1e-4f);
    }
}

TEST_F(PhysicsTest, ForceAndGravityAddUpOverTheSameStep) {
    Rigidbody& ball = Ball("ball", {0, 10, 0});
    ball.SetMass(0.5f);
    scene.Start();
    ball.AddForce({0, 0, 30});
    Steps(1);
    // Force is divided by mass and gravity is not: z gains 30 / 0.5 * 0.02 = 1.2, while y gains
    // -0.196 whatever the mass.
    EXPECT_NEAR(ball.velocity().z, 30 / 0.5f * kStep, 1e-4f);
    EXPECT_NEAR(ball.velocity().y, -9.81f * kStep, 1e-4f);
}

// The shot turns the ball first and then pushes it along its own axes, in one callback.
TEST_F(PhysicsTest, RelativeForceUsesTheRotationJustGivenToTheTransform) {
    Rigidbody& ball = Ball("ball", {0, 10, 0});
    ball.SetUseGravity(false);
    scene.Start();
    Steps(1);
    // The turn goes to the transform, not to the body, and no step runs before the push. Had the
    // force used the body's old rotation, the 0.2 of speed would show up in z instead of x.
    ball.transform().SetEulerAngles({0, 90, 0});  // yaw 90 faces +x
    ball.AddRelativeForce({0, 0, 10});
    Steps(1);
    EXPECT_NEAR(ball.velocity().x, 10 * kStep, 1e-4f);
    EXPECT_NEAR(ball.velocity().z, 0, 1e-4f);
}

// The delivery's launch formula, with the world's gravity: the ball must arrive.
TEST_F(PhysicsTest, LaunchUnderGravityReachesItsTargetInTheFlightTime) {
    world().SetGravity({0, -12, 0});
    Rigidbody& ball = Ball("ball", {0, 1, -10});
    scene.Start();
    const Vec3 origin = ball.position();
    const Vec3 target(0.75f, -1.4f, -2.5f);
    const float g = std::abs(world().gravity().y);
    // For a flight of one second, rise = vy - g / 2, so vy = rise + g / 2. Here the rise is -1.4 -
    // 1 = -2.4 and g is 12, giving vy = 3.6, with 0.75 across and 7.5 forward.
    ball.SetVelocity({target.x - origin.x, (target.y - origin.y) + 0.5f * g, target.z - origin.z});
    // Adding gravity before moving, in steps of 0.02, costs about 12 * 0.02 / 2 = 0.12 over the
    // second, which is why the tolerance below is 0.15.
    Steps(50);  // one second
    // One semi-implicit step lands half a step's fall short of the exact arc.
    EXPECT_NEAR(glm::length(ball.position() - target), 0, 0.15f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndForcesAndCarriesWhatRestsOnIt) {
    BoxCollider& platform = Box("platform", {0, 0, 0}, {1, 0.2f, 1});
    Rigidbody& lift = platform.gameObject().AddComponent<Rigidbody>();
    lift.SetIsKinematic(true);
    Rigidbody& ball = Ball("ball", {0, 0.5f, 0}, 0.1f);
    scene.Start();

    // Time for the ball to drop and settle. Its centre then rests at half the platform's height
    // plus its own radius, 0.1 + 0.1 = 0.2.
    Frames(60);
    lift.AddForce({0, 1000, 0});
    Frames(10);
    // Compared exactly, because a kinematic body is moved by its transform alone and must not
    // drift at all.
    EXPECT_EQ(platform.transform().position(), Vec3(0, 0, 0));
    EXPECT_NEAR(ball.position().y, 0.2f, 0.01f);

    // Small moves, one per frame, let the lift push the ball up rather than jump into it. Thirty
    // of 0.01 raise it by 0.3, so the ball ends at 0.2 + 0.3 = 0.5.
    for (int i = 1; i <= 30; ++i) {
        platform.transform().SetPosition({0, i * 0.01f, 0});
        Frames(1);
    }
    Frames(60);  // the lift's stop may toss the ball a little
    EXPECT_NEAR(ball.position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, TurningKinematicAndBackDropsAllMotion) {
    Rigidbody& stump = Ball("stump", {0, 5, 0});
    scene.Start();
    stump.SetVelocity({3, 4, 5});
    stump.SetAngularVelocity({1, 2, 3});
    Frames(3);
    // No step runs between the two calls, so the switch itself must clear both velocities.
    stump.SetIsKinematic(true);
    stump.SetIsKinematic(false);
    EXPECT_EQ(stump.velocity(), Vec3(0));
    EXPECT_EQ(stump.angularVelocity(), Vec3(0));
    const Vec3 at = stump.position();
    Steps(1);
    // A kept velocity would show here as 3, and as a shift of 3 * 0.02 = 0.06 in x.
    EXPECT_NEAR(stump.velocity().x, 0, 1e-5f);
    EXPECT_NEAR(stump.position().x, at.x, 1e-5f);
    EXPECT_LT(stump.velocity().y, 0);  // falls again from rest
}

TEST_F(PhysicsTest, SleepingBodyStaysPutWhenMovedUntilSomethingHitsIt) {
    Ground();
    BoxCollider& stumpBox = Box("stump", {0, 0.5f, 0}, {0.05f, 1, 0.05f});
    Rigidbody& stump = stumpBox.gameObject().AddComponent<Rigidbody>();
    scene.Start();
    Frames(10);

    // Standing the stump up: to sleep, then back to its place upright.
    stump.Sleep();
    stump.SetPosition({1, 0.5f, 0});
    stump.SetRotation(Quat(1, 0, 0, 0));
    EXPECT_TRUE(stump.IsSleeping());
    Frames(60);
    EXPECT_TRUE(stump.IsSleeping());
    // Exact equality: a sleeping body is not simulated, so even a tiny settling movement would
    // mean it had woken.
    EXPECT_EQ(stump.position(), Vec3(1, 0.5f, 0));

    Rigidbody& ball = Ball("ball", {0, 0.8f, 0}, 0.05f);
    ball.SetUseGravity(false);
    // At speed 20 the ball covers 0.4 in a step, while the stump is 0.05 thick and the ball 0.1
    // across. Checked only at the end of each step, it could pass the stump without touching it.
    ball.SetCollisionDetection(CollisionDetectionMode::Continuous);
    ball.SetVelocity({20, 0, 0});
    Frames(30);
    EXPECT_FALSE(stump.IsSleeping());
    EXPECT_GT(glm::length(stump.position() - Vec3(1, 0.5f, 0)), 0.01f);

    // Sleep and WakeUp must both show in IsSleeping straight away, with no step between.
    stump.Sleep();
    EXPECT_TRUE(stump.IsSleeping());
    stump.WakeUp();
    EXPECT_FALSE(stump.IsSleeping());
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    ball.SetUseGravity(false);
    scene.Start();
    ball.SetVelocity({0, 0, 5});
    Steps(5);
    // Five steps have carried the ball to z = 0.5. The new position replaces that, and the next
    // step adds 5 * 0.02 = 0.1, so z must be 0.1 and not 0.6.
    ball.transform().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_NEAR(ball.position().x, 10, 1e-5f);
    EXPECT_NEAR(ball.position().z, 5 * kStep, 1e-4f);
    EXPECT_NEAR(ball.velocity().z, 5, 1e-5f);
}

TEST_F(PhysicsTest, DragShrinksVelocityByOneOverOnePlusDragTimesStep) {
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    ball.SetUseGravity(false);
    ball.SetDrag(2);
    scene.Start();
    ball.SetVelocity({10, 0, 0});
    Steps(1);
    // 10 / 1.04 = 9.615, whereas multiplying by 1 - drag * step would give 9.6. The tolerance of
    // 0.001 tells the two rules apart.
    EXPECT_NEAR(ball.velocity().x, 10 / (1 + 2 * kStep), 1e-3f);
}

TEST_F(PhysicsTest, FrozenRotationDoesNotTurn) {
    Rigidbody& free = Ball("free", {0, 0, 0}, 0.2f);
    Rigidbody& frozen = Ball("frozen", {5, 0, 0}, 0.2f);
    for (Rigidbody* r : {&free, &frozen}) r->SetUseGravity(false);
    frozen.SetConstraints(RigidbodyConstraints::FreezeRotation);
    scene.Start();
    free.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    frozen.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    // The freeze must hold against a velocity set directly as well as against torque.
    frozen.SetAngularVelocity({0, 3, 0});
    Steps(10);
    // The free ball is the control: it proves that the same torque does turn a body, so the frozen
    // one's unchanged rotation means something.
    EXPECT_GT(std::abs(free.transform().eulerAngles().y), 1.0f);
    EXPECT_EQ(frozen.transform().rotation(), Quat(1, 0, 0, 0));
}

TEST_F(PhysicsTest, BodyWithoutGravityFloats) {
    Rigidbody& ball = Ball("ball", {0, 3, 0});
    ball.SetUseGravity(false);
    scene.Start();
    Frames(60);
    EXPECT_EQ(ball.position(), Vec3(0, 3, 0));
    // Gravity returns after sixty motionless frames, so it must take hold of a body that has long
    // been at rest.
    ball.SetUseGravity(true);
    Frames(6);
    EXPECT_LT(ball.position().y, 3);
}

TEST_F(PhysicsTest, TheObjectsScaleSizesItsColliders) {
    Ground();
    // A unit sphere scaled by a parent, and a box scaled on its own object.
    GameObject& holder = scene.CreateObject("holder");
    holder.transform.SetLocalScale({2, 2, 2});
    GameObject& ballObject = scene.CreateObject("ball", &holder.transform);
    ballObject.transform.SetPosition({0, 3, 0});
    // The parent's scale of 2 makes the radius 1, hence a resting height of 1.0. The crate's
    // height of 1 is halved by its own scale, so its centre rests at 0.25.
    ballObject.AddComponent<SphereCollider>().radius = 0.5f;
    Rigidbody& ball = ballObject.AddComponent<Rigidbody>();
    BoxCollider& crate = Box("crate", {3, 2, 0}, {1, 1, 1});
    crate.transform().SetLocalScale({1, 0.5f, 1});
    Rigidbody& crateBody = crate.gameObject().AddComponent<Rigidbody>();
    scene.Start();

    Frames(120);

    EXPECT_NEAR(ball.position().y, 1.0f, 0.02f);
    EXPECT_NEAR(crateBody.position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, CapsuleAndCylinderStandOnTheirAxes) {
    Ground();
    GameObject& capsuleObject = scene.CreateObject("capsule");
    capsuleObject.transform.SetPosition({-2, 2, 0});
    auto& capsule = capsuleObject.AddComponent<CapsuleCollider>();
    capsule.radius = 0.2f;
    capsule.height = 1;
    // On its side the capsule rests on its radius, 0.2; upright it would rest higher. The cylinder
    // keeps its default axis and rests at half its height, 0.6 / 2 = 0.3.
    capsule.direction = 2;  // lying along z
    Rigidbody& lying = capsuleObject.AddComponent<Rigidbody>();
    GameObject& cylinderObject = scene.CreateObject("cylinder");
    cylinderObject.transform.SetPosition({2, 2, 0});
    auto& cylinder = cylinderObject.AddComponent<CylinderCollider>();
    cylinder.radius = 0.3f;
    cylinder.height = 0.6f;
    Rigidbody& standing = cylinderObject.AddComponent<Rigidbody>();
    scene.Start();

    Frames(120);

    EXPECT_NEAR(lying.position().y, 0.2f, 0.02f);
    EXPECT_NEAR(standing.position().y, 0.3f, 0.02f);
}

}  // namespace
}  // namespace engine::physics_test
