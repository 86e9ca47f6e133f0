#include "scene/pitch/BowlerCue.h"

#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/NPCAnimatorControl.h"

namespace scene::pitch {

void BowlerCue::OnFrame() {
    const game::BowlingManager* bowling = game::BowlingManager::instance;
    // The run-up starts after the frame steps, so it is seen here in the next frame; the
    // animator first advances at the end of that frame, so its clock keeps step with the
    // run-up's and the ball leaves the hand on the release frame.
    const bool runUp = bowling && bowling->IsSequenceRunning("CalculateVelocityAndBowlWithDelay");
    if (runUp && !runUpSeen && figure) figure->PlayBowlingAnimation();
    runUpSeen = runUp;
}

}  // namespace scene::pitch
