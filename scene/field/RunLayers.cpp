/*
 * Lays out the ground as rings about kGroundCentre: nested trigger cylinders that mark the run
 * zones, then the outer wall and the turf beyond the rope, both made of solid box panels by one
 * shared helper. The cylinders overlap, so a ball 20 from the centre is inside all but the
 * innermost. The match ball is linked at the end, and only if it is already in the scene.
 */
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
    // The cylinder extends equally both ways from its middle, so it is placed halfway between
    // bottom and top: 147.5 above the surface for a height of 305.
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

// A ring of box panels about the ground's centre, each turned to face it.
struct PanelRing {
    const char* name;  // the panels are name_0, name_1, ...
    int count;
    float radius;  // from the centre to each panel's middle
    float height;  // of each panel's middle above the centre
    // In the panel's own axes: x runs along the ring, y is up and z points outward along the
    // radius.
    engine::Vec3 size;
    float bounciness;
    float friction;
};

// Panel 0 stands at +z and the rest follow at equal angles; with 72 panels the step is 5 degrees,
// so panel 18 stands at +x. Position and rotation use the same yaw, which keeps each panel square
// to its radius. With a null tag the panels keep the tag they were created with.
void BuildPanels(engine::Scene& scene, engine::Transform& ring, const PanelRing& panels,
                 const char* tag = nullptr) {
    for (int i = 0; i < panels.count; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / panels.count;
        const float radians = yaw * kPi / 180;
        auto& panel = scene.CreateObject(std::string(panels.name) + "_" + std::to_string(i), &ring);
        if (tag) panel.tag = tag;
        panel.transform.SetPosition(kGroundCentre +
                                    engine::Vec3(panels.radius * std::sin(radians), panels.height,
                                                 panels.radius * std::cos(radians)));
        panel.transform.SetEulerAngles({0, yaw, 0});
        auto& box = panel.AddComponent<engine::BoxCollider>();
        box.size = panels.size;
        box.bounciness = panels.bounciness;
        box.friction = panels.friction;
    }
}

engine::GameObject& BuildWall(engine::Scene& scene, engine::Transform& parent) {
    auto& wall = scene.CreateObject("OutOfStadiumWall", &parent);
    wall.transform.SetPosition(kGroundCentre);
    // Panels a little wider than their share of the ring, so no gap opens between them.
    const float width = 2 * kPi * (kWallRadius + kWallThickness) / kWallPanels * 1.05f;
    // The width comes to about 6.51, against the 6.20 needed to close the ring at the outer face,
    // radius 71. Placing the middles at 70.5 puts the inner faces at kWallRadius, and half the
    // height as offset stands the panels on the surface.
    BuildPanels(scene, wall.transform,
                {"WallPanel",
                 kWallPanels,
                 kWallRadius + kWallThickness / 2,
                 kWallHeight / 2,
                 {width, kWallHeight, kWallThickness},
                 0.3f,
                 0.5f},
                "OutOfStadium");
    return wall;
}

engine::GameObject& BuildBoundaryTurf(engine::Scene& scene, engine::Transform& parent) {
    auto& turf = scene.CreateObject("BoundaryTurf", &parent);
    turf.transform.SetPosition(kGroundCentre);
    const float length = kBoundaryTurfOuterRadius - kBoundaryTurfInnerRadius;
    // Wide enough at the outer edge to leave no gap; towards the rope neighbours overlap.
    const float width = 2 * kPi * kBoundaryTurfOuterRadius / kBoundaryTurfPanels * 1.05f;
    constexpr float kThickness = 1;
    // The middle lies half a thickness below the raise, so the top face is exactly
    // kBoundaryTurfRaise above the surface. The inner edges are straight, so the ring is widest
    // where neighbours meet: 64.9 / cos(2.5 degrees) = 64.96, still inside the rope at 65.
    BuildPanels(scene, turf.transform,
                {"BoundaryTurf",
                 kBoundaryTurfPanels,
                 kBoundaryTurfInnerRadius + length / 2,
                 kBoundaryTurfRaise - kThickness / 2,
                 {width, kThickness, length},
                 0.5f,
                 0.6f});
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
    // The ball is looked up once, here; one added to the scene later does not get its reference
    // point from this function.
    if (engine::GameObject* ball = scene.FindWithTag("Ball"))
        if (auto* contact = ball->GetComponent<game::BallCollision>())
            contact->runs_RefPt = &built.midGround->transform;
    return built;
}

}  // namespace scene::field
