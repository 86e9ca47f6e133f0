/*
 * Builds a small scene in code for the drawing tests. The constructor places the camera and sun;
 * Ground and Ball then make a mesh and a material in the scene's asset store and hand them to Add,
 * which puts a renderer on a new object. Call Settle once the objects are in and before drawing.
 * The references and pointers handed out lead into the scene, so they last no longer than the
 * TestWorld.
 */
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
#include "scene/look/MeshBuilder.h"

namespace window_test {

// A small scene to draw: a camera, a sun, and whatever the test puts in front of them.
struct TestWorld {
    engine::Scene scene{1};
    engine::GameObject* camera = nullptr;
    engine::AmbientOcclusionEffect* occlusion = nullptr;

    explicit TestWorld(engine::Vec3 eye = {0, 2.5f, -6}, engine::Vec3 target = {0, 0.5f, 0},
                       int width = 320, int height = 180) {
        camera = &scene.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform.SetPosition(eye);
        // Needs the position set first, since the direction runs from where the camera stands.
        camera->transform.LookAt(target);
        auto& cam = camera->AddComponent<engine::Camera>();
        // Blue enough to tell sky from objects: tests look for blue above 0.6 and well above red.
        cam.backgroundColor = engine::Color{0.45f, 0.65f, 0.9f, 1};
        occlusion = &camera->AddComponent<engine::AmbientOcclusionEffect>();
        // Off unless a test asks for it, so the plain view is what gets drawn.
        occlusion->enabled = false;
        auto& sun = scene.CreateObject("Sun");
        sun.transform.SetEulerAngles(engine::Vec3(50, 30, 0));
        sun.AddComponent<engine::Light>();
        // Draw takes its own size, with the same 320x180 default; a test that changes one should
        // change both.
        scene.input.SetScreenSize(width, height);
    }

    engine::Material& MaterialOf(const std::string& name, engine::Color color,
                                 engine::Shading shading = engine::Shading::Lit) {
        auto& m = scene.System<engine::AssetStore>().Add<engine::Material>(name);
        m.color = color;
        m.shading = shading;
        return m;
    }

    const engine::Mesh& MeshOf(const scene::look::MeshBuilder& b, const std::string& name) {
        return scene.System<engine::AssetStore>().Add<engine::Mesh>(b.Build(name));
    }

    engine::MeshRenderer& Add(const std::string& name, const engine::Mesh& mesh,
                              engine::Material& material, engine::Vec3 at = {0, 0, 0}) {
        auto& go = scene.CreateObject(name);
        go.transform.SetPosition(at);
        auto& r = go.AddComponent<engine::MeshRenderer>();
        // Mesh and material are kept by address, not copied, so both must outlive the renderer.
        // Those from MeshOf and MaterialOf do.
        r.mesh = &mesh;
        r.sharedMaterial = &material;
        return r;
    }

    engine::MeshRenderer& Ground(engine::Color color = {0.25f, 0.55f, 0.2f, 1}) {
        scene::look::MeshBuilder b;
        b.Grid({40, 40}, 4, 4, {1, 1});
        return Add("Ground", MeshOf(b, "ground"), MaterialOf("grass", color));
    }

    engine::MeshRenderer& Ball(engine::Vec3 at = {0, 0.5f, 0}, float radius = 0.5f) {
        scene::look::MeshBuilder b;
        b.Sphere(radius, 24, 12);
        // At the default height of 0.5 a ball of radius 0.5 just touches the ground at y = 0;
        // another radius needs another height.
        return Add("Ball", MeshOf(b, "ball"), MaterialOf("leather", {0.75f, 0.08f, 0.06f, 1}), at);
    }

    // Starts the scene and runs one frame, so transforms and poses are in place.
    void Settle() {
        // Starts once, so a test may add objects later and settle again; each call moves time on
        // by 1/60 s.
        if (!scene.Started()) scene.Start();
        scene.Step(1.0f / 60);
    }
};

}  // namespace window_test
