#pragma once

namespace engine {
class GameObject;
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace scene::look {

// Sections of the stands around the bowl, each drawn from the crowd's sprite sheet by a
// renderer of its own with its own UVAnimation and delays, so the crowd moves section by
// section, not all in step.
inline constexpr int kCrowdSections = 16;

// Cuts the seats' mesh into sections by their angle about the ground's centre and puts each
// under one "Stands" object (returned, under parent), animated.
engine::GameObject& BuildCrowd(engine::Scene& scene, engine::GameObject& parent,
                               const engine::Mesh& seats, engine::Material* crowd);

// The frame-rate guard, on the main camera, watching its ambient-occlusion effect.
void AddFrameRateGuard(engine::Scene& scene);

}  // namespace scene::look
