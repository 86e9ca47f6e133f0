#include "game/My_Scripts/Stump.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Stump::OnWire() {
    initStumpPos = transform().position();
    initStumpRot = transform().eulerAngles();
}

void Stump::ResetStump() {
    // Turning kinematic and back drops whatever motion the fall gave it.
    if (auto* body = gameObject().GetComponent<Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetIsKinematic(false);
    }
    transform().SetPosition(initStumpPos);
    transform().SetEulerAngles(initStumpRot);
}

}  // namespace game
