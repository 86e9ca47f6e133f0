#pragma once
#include "engine/core/Component.h"

namespace scene::pitch {

// Slows the match ball once it has been struck: a little in the air, much more along the
// outfield's grass, where a ball pushed into the ground runs out of pace long before the
// rope. A delivery flies free, so its computed path still lands on the aim cursor.
class BallDrag : public engine::Component {
  public:
    void OnFrame() override;
};

// Drag (velocity shrinks by 1 / (1 + drag * step) each step) of a struck ball. In flight it is
// the air's, which grows with the speed: kAirDragPerSpeed * speed, the figure for a real
// cricket ball (half the air's density times its drag coefficient and cross-section, over
// its mass), so a big hit loses much of its pace and a soft one little. Running along the
// turf, within kRollingHeight of it, the grass holds it back with kOutfieldDrag.
inline constexpr float kAirDragPerSpeed = 0.0078f;
inline constexpr float kOutfieldDrag = 1.0f;
inline constexpr float kRollingHeight = 0.25f;

}  // namespace scene::pitch
