/*
 * Turns a mouse click into a new physics ball and the R key into a reset of the listed stumps. A
 * throw takes its start point from the main camera but its direction from this object's own
 * forward, so moving the camera shifts the throw without turning it. The ball is built piece by
 * piece from the template, which itself is only read.
 */
#include "game/My_Scripts/Bowler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/Stump.h"

namespace game {

void Bowler::OnFrame() {
    if (input().GetMouseButtonDown(0)) ThrowBall();
    if (input().GetKeyDown(Key::R))
        for (Stump* stump : stumps)
            if (stump) stump->ResetStump();
}

// Without a main camera or a template the click does nothing.
void Bowler::ThrowBall() {
    const Camera* main = Camera::Main(scene());
    if (!main || !ballTemplate) return;
    const Vec3 from = main->transform().position();
    // The ball starts up to one unit to either side of the camera: with the camera at x = 2, x
    // falls between 1 and 3.
    const float x = random().Range(from.x + 1, from.x - 1);
    GameObject& ball = CopyOfTemplate(Vec3(x, from.y, from.z));
    if (auto* body = ball.GetComponent<Rigidbody>())
        body->AddForce(transform().forward() * random().Range(ballSpeedMin, ballSpeedMax));
}

// Each component is added only if the template has it, so a template without a Rigidbody gives a
// ball that ThrowBall leaves unpushed.
GameObject& Bowler::CopyOfTemplate(const Vec3& position) {
    GameObject& copy = scene().CreateObject(ballTemplate->name);
    copy.tag = ballTemplate->tag;
    copy.layer = ballTemplate->layer;
    copy.transform.SetPosition(position);
    copy.transform.SetLocalScale(ballTemplate->transform.localScale());
    if (const auto* look = ballTemplate->GetComponent<MeshRenderer>()) {
        auto& renderer = copy.AddComponent<MeshRenderer>();
        renderer.mesh = look->mesh;
        renderer.sharedMaterial = look->sharedMaterial;
    }
    if (const auto* shape = ballTemplate->GetComponent<SphereCollider>()) {
        auto& collider = copy.AddComponent<SphereCollider>();
        collider.center = shape->center;
        collider.radius = shape->radius;
        collider.friction = shape->friction;
        collider.bounciness = shape->bounciness;
    }
    if (const auto* source = ballTemplate->GetComponent<Rigidbody>()) {
        auto& body = copy.AddComponent<Rigidbody>();
        body.SetMass(source->mass());
        body.SetDrag(source->drag());
        body.SetAngularDrag(source->angularDrag());
        body.SetUseGravity(source->useGravity());
        body.SetCollisionDetection(source->collisionDetection());
    }
    return copy;
}

}  // namespace game
