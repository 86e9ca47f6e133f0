#include "scene/field/RunLayers.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/MinorScripts/CollisionDetection.h"

namespace scene::field {

namespace {

constexpr float kPi = 3.14159265f;

engine::GameObject& BuildLayer(engine::Scene& scene, engine::Transform& parent, int index) {
    auto& layer = scene.CreateObject("RunLayer_" + std::to_string(index + 1), &parent);
    layer.transform.SetPosition(
        {kGroundCentre.x, (kRunLayerBottom + kRunLayerTop) / 2, kGroundCentre.z});
    auto& volume = layer.AddComponent<engine::CylinderCollider>();
    volume.isTrigger = true;
    volume.direction = 1;
    volume.radius = kRunLayerRadii[static_cast<size_t>(index)];
    volume.height = kRunLayerTop - kRunLayerBottom;
    layer.AddComponent<game::CollisionDetection>();
    return layer;
}

engine::GameObject& BuildWall(engine::Scene& scene, engine::Transform& parent) {
    auto& wall = scene.CreateObject("OutOfStadiumWall", &parent);
    wall.transform.SetPosition(kGroundCentre);
    // Panels a little wider than their share of the ring, so no gap opens between them.
    const float width = 2 * kPi * (kWallRadius + kWallThickness) / kWallPanels * 1.05f;
    for (int i = 0; i < kWallPanels; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kWallPanels;
        const float radians = yaw * kPi / 180;
        const float r = kWallRadius + kWallThickness / 2;
        auto& panel = scene.CreateObject("WallPanel_" + std::to_string(i), &wall.transform);
        panel.tag = "OutOfStadium";
        panel.transform.SetPosition(kGroundCentre + engine::Vec3(r * std::sin(radians),
                                                                 kWallHeight / 2,
                                                                 r * std::cos(radians)));
        panel.transform.SetEulerAngles({0, yaw, 0});
        auto& box = panel.AddComponent<engine::BoxCollider>();
        box.size = {width, kWallHeight, kWallThickness};
        box.bounciness = 0.3f;
        box.friction = 0.5f;
    }
    return wall;
}

engine::GameObject& BuildBoundaryTurf(engine::Scene& scene, engine::Transform& parent) {
    auto& turf = scene.CreateObject("BoundaryTurf", &parent);
    turf.transform.SetPosition(kGroundCentre);
    const float length = kBoundaryTurfOuterRadius - kBoundaryTurfInnerRadius;
    // Wide enough at the outer edge to leave no gap; towards the rope neighbours overlap.
    const float width = 2 * kPi * kBoundaryTurfOuterRadius / kBoundaryTurfPanels * 1.05f;
    constexpr float kThickness = 1;
    for (int i = 0; i < kBoundaryTurfPanels; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kBoundaryTurfPanels;
        const float radians = yaw * kPi / 180;
        const float r = kBoundaryTurfInnerRadius + length / 2;
        auto& panel = scene.CreateObject("BoundaryTurf_" + std::to_string(i), &turf.transform);
        panel.transform.SetPosition(
            kGroundCentre + engine::Vec3(r * std::sin(radians), kBoundaryTurfRaise - kThickness / 2,
                                         r * std::cos(radians)));
        panel.transform.SetEulerAngles({0, yaw, 0});
        auto& box = panel.AddComponent<engine::BoxCollider>();
        box.size = {width, kThickness, length};
        box.bounciness = 0.5f;
        box.friction = 0.6f;
    }
    return turf;
}

}  // namespace

RunLayers BuildRunLayers(engine::Scene& scene) {
    RunLayers built;
    auto& field = scene.CreateObject("RunLayers");
    for (int i = 0; i < static_cast<int>(kRunLayerRadii.size()); ++i)
        built.layers.push_back(&BuildLayer(scene, field.transform, i));
    built.wall = &BuildWall(scene, field.transform);
    built.boundaryTurf = &BuildBoundaryTurf(scene, field.transform);

    built.midGround = &scene.CreateObject("Runs_RefPt", &field.transform);
    built.midGround->transform.SetPosition(kGroundCentre);
    if (engine::GameObject* ball = scene.FindWithTag("Ball"))
        if (auto* contact = ball->GetComponent<game::BallCollision>())
            contact->runs_RefPt = &built.midGround->transform;
    return built;
}

}  // namespace scene::field
