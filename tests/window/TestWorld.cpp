/*
 * Builds small scenes in code for the drawing tests. The constructor sets up the camera and sun,
 * then the helpers put meshes and materials in the scene's asset store and hang them on new
 * objects. Renderers keep plain pointers to those assets, so what a test passes in must live as
 * long as it is drawn. Settle comes after the objects are placed and before the first draw.
 */
#include "tests/window/TestWorld.h"

namespace window_test {

TestWorld::TestWorld(engine::Vec3 eye, engine::Vec3 target, int width, int height) {
    camera = &scene.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform.SetPosition(eye);
    camera->transform.LookAt(target);
    auto& cam = camera->AddComponent<engine::Camera>();
    cam.backgroundColor = engine::Color{0.45f, 0.65f, 0.9f, 1};
    occlusion = &camera->AddComponent<engine::AmbientOcclusionEffect>();
    // Off by default, so a test gets the plain picture until it enables the effect.
    occlusion->enabled = false;
    auto& sun = scene.CreateObject("Sun");
    sun.transform.SetEulerAngles(engine::Vec3(50, 30, 0));
    sun.AddComponent<engine::Light>();
    // The default 320 x 180 matches Draw's default size; a test drawing at another size should
    // pass the same one here.
    scene.input.SetScreenSize(width, height);
}

engine::Material& TestWorld::MaterialOf(const std::string& name, engine::Color color,
                                        engine::Shading shading) {
    auto& m = scene.System<engine::AssetStore>().Add<engine::Material>(name);
    m.color = color;
    m.shading = shading;
    return m;
}

const engine::Mesh& TestWorld::MeshOf(const scene::look::MeshBuilder& b, const std::string& name) {
    return scene.System<engine::AssetStore>().Add<engine::Mesh>(b.Build(name));
}

engine::MeshRenderer& TestWorld::Add(const std::string& name, const engine::Mesh& mesh,
                                     engine::Material& material, engine::Vec3 at) {
    auto& go = scene.CreateObject(name);
    go.transform.SetPosition(at);
    auto& r = go.AddComponent<engine::MeshRenderer>();
    r.mesh = &mesh;
    r.sharedMaterial = &material;
    return r;
}

engine::MeshRenderer& TestWorld::Ground(engine::Color color) {
    scene::look::MeshBuilder b;
    b.Grid({40, 40}, 4, 4, {1, 1});
    return Add("Ground", MeshOf(b, "ground"), MaterialOf("grass", color));
}

engine::MeshRenderer& TestWorld::Ball(engine::Vec3 at, float radius) {
    scene::look::MeshBuilder b;
    b.Sphere(radius, 24, 12);
    // The default centre height equals the default radius, 0.5 - 0.5 = 0, so the ball rests on the
    // ground; another radius needs another height.
    return Add("Ball", MeshOf(b, "ball"), MaterialOf("leather", {0.75f, 0.08f, 0.06f, 1}), at);
}

engine::MeshRenderer& TestWorld::Card(const std::string& name, const engine::Texture& texture,
                                      float left, float right) {
    scene::look::MeshBuilder quad;
    quad.Quad(engine::Vec3(left, -2, 0), engine::Vec3(left, 2, 0), engine::Vec3(right, 2, 0),
              engine::Vec3(right, -2, 0));
    // White and unlit, so the texture's own colours are neither tinted nor shaded.
    auto& m = MaterialOf(name, {1, 1, 1, 1}, engine::Shading::Unlit);
    m.mainTexture = &texture;
    return Add(name, MeshOf(quad, name), m);
}

void TestWorld::GreyBoxOnGround() {
    Ground({0.7f, 0.7f, 0.7f, 1});
    scene::look::MeshBuilder box;
    box.Box({1, 1, 1});
    Add("Box", MeshOf(box, "box"), MaterialOf("box", {0.7f, 0.7f, 0.7f, 1}), {0, 0.5f, 0});
    // Only the reach is set; the effect still waits for the test to enable it.
    occlusion->radius = 0.5f;
}

void TestWorld::Settle() {
    // Starting happens once, so a test may add objects and settle again, which just steps another
    // frame.
    if (!scene.Started()) scene.Start();
    scene.Step(1.0f / 60);
}

}  // namespace window_test
