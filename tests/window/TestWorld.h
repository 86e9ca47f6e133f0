#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "scene/look/MeshBuilder.h"

namespace window_test {

// A small scene to draw: a camera, a sun, and whatever the test puts in front of them.
struct TestWorld {
    engine::Scene scene{1};
    engine::GameObject* camera = nullptr;
    engine::AmbientOcclusionEffect* occlusion = nullptr;

    explicit TestWorld(engine::Vec3 eye = {0, 2.5f, -6}, engine::Vec3 target = {0, 0.5f, 0},
                       int width = 320, int height = 180);

    engine::Material& MaterialOf(const std::string& name, engine::Color color,
                                 engine::Shading shading = engine::Shading::Lit);

    const engine::Mesh& MeshOf(const scene::look::MeshBuilder& b, const std::string& name);

    engine::MeshRenderer& Add(const std::string& name, const engine::Mesh& mesh,
                              engine::Material& material, engine::Vec3 at = {0, 0, 0});

    engine::MeshRenderer& Ground(engine::Color color = {0.25f, 0.55f, 0.2f, 1});

    engine::MeshRenderer& Ball(engine::Vec3 at = {0, 0.5f, 0}, float radius = 0.5f);

    // A card facing a camera that looks down +z, from x = left to right and y = -2 to 2, unlit
    // with the texture (u runs from the card's left to its right).
    engine::MeshRenderer& Card(const std::string& name, const engine::Texture& texture,
                               float left = -2, float right = 2);

    // A grey box of 1 m standing on grey ground: the occlusion, of half a metre's radius, has
    // creases to darken where the two meet.
    void GreyBoxOnGround();

    // Starts the scene and runs one frame, so transforms and poses are in place.
    void Settle();
};

}  // namespace window_test
