/*
 * Sets the drag of the ball's rigidbody anew on every frame call, from its bat-hit count, height
 * and speed.
 */
#include "scene/pitch/BallDrag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/My_Scripts/BallCollision.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::pitch {

void BallDrag::OnFrame() {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    const auto* ball = gameObject().GetComponent<game::BallCollision>();
    if (!body || !ball) return;
    // Zero is written too, clearing a struck ball's drag once the count is 0 again.
    float drag = 0;
    // In flight at speed 20, drag is 0.0078 * 20 = 0.156.
    if (ball->noOfTimesBallCollidedWithBat > 0)
        drag = transform().position().y < kPitchY + kRollingHeight
                   ? kOutfieldDrag
                   : kAirDragPerSpeed * glm::length(body->velocity());
    body->SetDrag(drag);
}

}  // namespace scene::pitch
