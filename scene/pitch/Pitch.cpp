/*
 * Assembles the pitch by passing one Pitch record of plain pointers through a series of builders
 * that add to the scene.
 */
#include "scene/pitch/Pitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/pitch/PitchParts.h"

namespace scene::pitch {

Pitch BuildPitch(engine::Scene& scene) {
    Pitch pitch;
    // Must come first: the ground, figure and camera builders dereference this pointer, which
    // starts out null.
    pitch.bowling = &scene.CreateObject("BowlingManager").AddComponent<game::BowlingManager>();
    BuildGroundAndWicket(scene, pitch);
    BuildDeliveryPoints(scene, pitch);
    BuildPitchFigures(scene, pitch);
    BuildMatchCamera(scene, pitch);
    BuildTutorialPrompt(scene, pitch);
    return pitch;
}

}  // namespace scene::pitch
