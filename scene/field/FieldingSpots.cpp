#include "scene/field/FieldingSpots.h"

#include <cmath>

#include "scene/field/RunLayers.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::field {

namespace {

// A unit vector, so callers can scale it by metres. Yaw 270 gives -x, which puts Point 20 to the
// off side, level with the stumps.
engine::Vec3 Direction(float yaw) {
    const float r = glm::radians(yaw);
    return {std::sin(r), 0, std::cos(r)};
}

const engine::Vec3 kWicket{0, pitch::kPitchY, pitch::kStumpsZ};

}  // namespace

engine::Vec3 SpotFromWicket(float yaw, float distance) {
    return kWicket + Direction(yaw) * distance;
}

engine::Vec3 DeepSpot(float yaw) {
    // Where the ray from the wicket meets the circle of kDeepRadius about the centre.
    const engine::Vec3 d = Direction(yaw);
    const engine::Vec3 offset = kWicket - kGroundCentre;
    // With d of unit length, the distance t to the circle solves t * t + 2bt + c = 0. The wicket
    // lies inside the circle, so c is negative and the larger root is the one ahead. With the
    // wicket 7 off centre towards +z, yaw 0 gives 53 and yaw 180 gives 67.
    const float b = glm::dot(offset, d);
    const float c = glm::dot(offset, offset) - kDeepRadius * kDeepRadius;
    return kWicket + d * (-b + std::sqrt(b * b - c));
}

std::array<std::vector<FieldingSpot>, kSpotSets> FieldingSpotSets() {
    return {{
        {{"SquareLeg", SpotFromWicket(92, 46)},
         {"BackwardSquareLeg", SpotFromWicket(65, 46)},
         {"DeepFineLeg", DeepSpot(30)},
         {"DeepBackwardSquareLeg", DeepSpot(70)}},
        {{"MidWicket", SpotFromWicket(125, 46)},
         {"MidOn", SpotFromWicket(160, 49)},
         {"DeepMidWicket", DeepSpot(120)},
         {"LongOn", DeepSpot(165)}},
        {{"Cover", SpotFromWicket(235, 46)},
         {"MidOff", SpotFromWicket(200, 49)},
         {"DeepExtraCover", DeepSpot(220)},
         {"LongOff", DeepSpot(195)}},
        {{"Point", SpotFromWicket(270, 44)},
         {"BackwardPoint", SpotFromWicket(300, 44)},
         {"DeepPoint", DeepSpot(265)},
         {"ThirdMan", DeepSpot(320)}},
        {{"ForwardSquareLeg", SpotFromWicket(110, 44)},
         {"DeepSquareLeg", DeepSpot(100)},
         {"ShortFineLeg", SpotFromWicket(40, 41)},
         {"LongLeg", DeepSpot(15)}},
        {{"ShortThirdMan", SpotFromWicket(325, 41)},
         {"ExtraCover", SpotFromWicket(215, 46)},
         {"CowCorner", DeepSpot(140)},
         {"SweeperCover", DeepSpot(250)}},
    }};
}

}  // namespace scene::field
