#pragma once
// The pieces BuildPitch puts together, one file each.
#include <string>

#include "engine/core/Math.h"
#include "scene/pitch/Pitch.h"

namespace engine {
class Transform;
}

namespace scene::pitch {

// An empty object at a position, optionally under a parent: anchors and points.
engine::Transform& Point(engine::Scene& scene, const std::string& name, const engine::Vec3& at,
                         engine::Transform* parent = nullptr);

// The ground, the wicket and the match ball; sets the stumps and ball fields of the service.
void BuildGroundAndWicket(engine::Scene& scene, Pitch& pitch);
// Release point, aim cursor, "TargetNearStump" and every target point, the gate and the
// tutorial trigger.
void BuildDeliveryPoints(engine::Scene& scene, Pitch& pitch);
// The bowler, the keeper with his two take volumes, and the figure that walks off.
void BuildPitchFigures(engine::Scene& scene, Pitch& pitch);
// The main camera, its clip player and clips, and the anchors it moves between.
void BuildMatchCamera(engine::Scene& scene, Pitch& pitch);
// The tutorial's prompt layer, its two swipe pictures and the marker on the field.
void BuildTutorialPrompt(engine::Scene& scene, Pitch& pitch);

}  // namespace scene::pitch
