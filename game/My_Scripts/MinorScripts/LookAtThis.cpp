/*
 * Turns its object toward the target each frame, if one is set.
 */
#include "game/My_Scripts/MinorScripts/LookAtThis.h"

#include "engine/core/Transform.h"

namespace game {

void LookAtThis::OnFrame() {
    if (targetTransform) transform().LookAt(*targetTransform);
}

}  // namespace game
