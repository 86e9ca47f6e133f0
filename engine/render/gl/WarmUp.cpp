/*
 * Renders a small made-up scene so that work the renderer does on first use happens here and not
 * in a real frame. The scene mixes textured, untextured, unlit, transparent and distant surfaces
 * with particles, a trail and interface elements. It is filled first, then started and stepped so
 * that moving things have something to show, then rendered with ambient occlusion off and on, and
 * last the caches are cleared.
 */
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine::gl {
namespace {

// A square facing up, two triangles wound clockwise seen from above.
Mesh Square() {
    Mesh m("WarmUpSquare");
    m.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    m.normals.assign(4, Vec3(0, 1, 0));
    m.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// The renderer keeps the addresses of the mesh and material, so both must outlive its use; WarmUp
// passes ones held by the scene's AssetStore.
void Show(Scene& scene, const char* name, const Mesh& mesh, Material& material, Vec3 at) {
    auto& go = scene.CreateObject(name);
    go.transform.SetPosition(at);
    auto& r = go.AddComponent<MeshRenderer>();
    r.mesh = &mesh;
    r.sharedMaterial = &material;
}

void Label(Scene& scene, Transform& canvas, const char* text, Vec2 at) {
    auto& go = scene.CreateObject("Label", &canvas);
    auto& rect = go.AddComponent<UiRect>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {300, 60};
    go.AddComponent<Text>().text = text;
    go.GetComponent<Text>()->richText = true;
}

}  // namespace

void GlRenderer::WarmUp(int width, int height, unsigned framebuffer) {
    Scene scene;
    scene.input.SetScreenSize(width, height);
    auto& assets = scene.System<AssetStore>();
    const Mesh& square = assets.Add<Mesh>(Square());
    auto& picture = assets.Add<Texture>("WarmUpPicture", 4, 4);
    picture.Fill(Color{0.5f, 0.6f, 0.7f, 1});
    auto& lit = assets.Add<Material>("Lit");
    lit.mainTexture = &picture;
    // Left at its defaults, as the counterpart to the textured material above.
    auto& plain = assets.Add<Material>("Plain");
    auto& unlit = assets.Add<Material>("Unlit");
    unlit.shading = Shading::Unlit;
    unlit.mainTexture = &picture;
    auto& glass = assets.Add<Material>("Glass");
    glass.transparent = true;
    glass.color.a = 0.5f;
    Show(scene, "Ground", square, lit, Vec3(0, 0, 0));
    Show(scene, "Block", square, plain, Vec3(0, 0.5f, 0));
    Show(scene, "Sky", square, unlit, Vec3(0, 3, 2));
    Show(scene, "Pane", square, glass, Vec3(0, 1, 0));
    // Far beyond the sun's shadow map: the lit program for surfaces out of its reach.
    Show(scene, "Distance", square, lit, Vec3(0, -5, 400));
    // The square spans -1 to 1, so it becomes 300 units wide and covers z from 250 to 550.
    scene.Find("Distance")->transform.SetLocalScale(Vec3(150, 1, 150));

    auto& cam = scene.CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.transform.SetPosition(Vec3(0, 2, -4));
    cam.transform.LookAt(Vec3(0, 0, 0));
    cam.AddComponent<Camera>();
    // The reference is kept because the render loop at the end switches the effect.
    auto& occlusion = cam.AddComponent<AmbientOcclusionEffect>();
    scene.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles(Vec3(50, 30, 0));

    auto& puffs = scene.CreateObject("Puffs").AddComponent<ParticleSystem>();
    auto& burst = scene.CreateObject("Burst").AddComponent<ParticleSystem>();
    burst.burstCount = 10;
    auto& trail = scene.CreateObject("Trail").AddComponent<TrailRenderer>();

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The panel is given no sprite, the flag has a picture and the label is text, to match the
    // three kinds of quad UiPass draws.
    auto& panel = scene.CreateObject("Panel", &canvas.transform);
    panel.AddComponent<UiRect>().sizeDelta = {200, 100};
    panel.AddComponent<Image>().color.a = 0.5f;
    auto& flag = scene.CreateObject("Flag", &canvas.transform);
    flag.AddComponent<UiRect>().anchoredPosition = {0, 120};
    flag.AddComponent<RawImage>().texture = &picture;
    // Bold, ordinary and coloured stretches, so the rich text parser has more than one style to
    // deal with.
    Label(scene, canvas.transform, "<b>4</b> 0/0 <color=#ff0000>w</color>", {0, -100});

    scene.Start();
    puffs.Play();
    burst.Play();
    // A ribbon needs two points, and TrailPass leaves a new one only after a move of more than
    // 0.005 units; 0.3 a step is well past that. The steps also give the particle systems time to
    // run.
    for (int i = 0; i < 3; ++i) {
        trail.transform().Translate(Vec3(0.3f, 0, 0));
        scene.Step(1.0f / 60);
        Observe(scene);
    }
    for (const bool withOcclusion : {false, true}) {
        occlusion.enabled = withOcclusion;
        Render(scene, width, height, framebuffer);
    }
    // The scene is local and its textures go on return, so copies keyed by their addresses must be
    // forgotten first.
    ClearCaches();
}

}  // namespace engine::gl
