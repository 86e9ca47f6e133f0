/*
 * Makes the textures and materials that the look shares, once per scene, and keeps them in the
 * AssetStore. PrepareLook declares the assets first, which queues the paintings as closures, and
 * then runs the queue in one go. Team jerseys and kits wait until they are drawn, and the street's
 * paintings wait in the assets until PaintStreetLook. Without the presentation option the textures
 * still exist by name and size, but no painting is queued for them.
 */
#include "scene/look/LookAssets.h"

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "scene/look/Parallel.h"
#include "scene/look/Sounds.h"
#include "scene/look/Textures.h"

namespace scene::look {
namespace {

// Paintings waiting to be done, all at once on every core, when the assets are made.
using Jobs = std::vector<std::function<void()>>;

// A texture of a fixed size, painted (later, by the jobs) only when the scene is presented.
template <class Paint>
engine::Texture& MakeTexture(engine::AssetStore& store, Jobs& jobs, const LookOptions& options,
                             const std::string& name, int w, int h, Paint paint,
                             engine::TextureWrap wrap = engine::TextureWrap::Repeat) {
    auto& t = store.Add<engine::Texture>(name, w, h, false);
    t.wrap = wrap;
    // Nothing in the game reads a painting back, so the window keeps only its GL copy.
    t.releaseAfterUpload = true;
    // The job keeps the texture's address and its own copy of the painter, so the texture must
    // stay in place in the store until the job has run. For street paintings that can be long
    // after this call.
    if (options.presentation) jobs.emplace_back([&t, paint] { paint(t); });
    return t;
}

// A texture painted only when first drawn: the kits of the teams not playing never are.
template <class Paint>
engine::Texture& MakeTextureOnDemand(engine::AssetStore& store, const LookOptions& options,
                                     const std::string& name, int w, int h, Paint paint) {
    auto& t = store.Add<engine::Texture>(name, w, h, false);
    if (options.presentation)
        t.paintOnDemand = [w, h, paint] {
            // Paints into a temporary texture of the same size and moves its pixels out, so the
            // painters can have the same form as those run as jobs. The closure holds copies only
            // and doesn't refer to t.
            engine::Texture painted("", w, h, false);
            paint(painted);
            return std::move(painted.pixels);
        };
    return t;
}

// A null texture leaves a plain coloured surface. The textured materials here are given white, so
// that the painting shows in its own colours.
engine::Material& MakeMaterial(engine::AssetStore& store, const std::string& name,
                               const engine::Color& color, const engine::Texture* texture = nullptr,
                               engine::Shading shading = engine::Shading::Lit) {
    auto& m = store.Add<engine::Material>(name);
    m.color = color;
    m.mainTexture = texture;
    m.shading = shading;
    return m;
}

// Textures come before materials, since a material takes the texture's pointer from the assets
// when it is made.
void MakeGroundAssets(engine::AssetStore& s, Jobs& j, const LookOptions& o, LookAssets& a) {
    a.grassTexture = &MakeTexture(s, j, o, "Grass", 512, 512, PaintGrass);
    // Clamped because the strip is laid once: with Repeat, filtering at one end would blend in
    // colour from the other.
    a.pitchTexture =
        &MakeTexture(s, j, o, "PitchStrip", 256, 1536, PaintPitch, engine::TextureWrap::Clamp);
    a.ballTexture = &MakeTexture(s, j, o, "BallLeather", 128, 64, PaintBall);
    a.cloudTexture = &MakeTexture(s, j, o, "Clouds", 1024, 256, PaintClouds);
    // The sheet's size comes from the same cell counts as the crowd material's texture scale
    // below, so the two stay in step when a count changes.
    a.crowdTexture = &MakeTexture(s, j, o, "Crowd", kCrowdColumns * kCrowdCellWidth,
                                  kCrowdRows * kCrowdCellHeight, PaintCrowd);
    a.boardTexture = &MakeTexture(s, j, o, "Boards", 1024, 64, PaintBoards);
    a.concreteTexture = &MakeTexture(s, j, o, "Concrete", 128, 128, PaintConcrete);

    a.grass = &MakeMaterial(s, "Grass", {1, 1, 1, 1}, a.grassTexture);
    a.pitch = &MakeMaterial(s, "Pitch", {1, 1, 1, 1}, a.pitchTexture);
    a.ball = &MakeMaterial(s, "Ball", {1, 1, 1, 1}, a.ballTexture);
    a.wood = &MakeMaterial(s, "StumpWood", {0.93f, 0.86f, 0.68f, 1});
    a.bat = &MakeMaterial(s, "BatWillow", {0.9f, 0.8f, 0.6f, 1});
    a.batGrip = &MakeMaterial(s, "BatGrip", {0.12f, 0.12f, 0.14f, 1});
    a.sky = &MakeMaterial(s, "Sky", {1, 1, 1, 1}, nullptr, engine::Shading::Unlit);
    a.clouds = &MakeMaterial(s, "Clouds", {1, 1, 1, 1}, a.cloudTexture, engine::Shading::Unlit);
    // The clouds' painting carries its density in alpha, which needs blending to show the sky
    // behind.
    a.clouds->transparent = true;
    a.crowd = &MakeMaterial(s, "Crowd", {1, 1, 1, 1}, a.crowdTexture);
    // One unit of the stands' texture coordinates shows one cell of the sheet.
    a.crowd->mainTextureScale = {1.0f / kCrowdColumns, 1.0f / kCrowdRows};
    a.concrete = &MakeMaterial(s, "Concrete", {1, 1, 1, 1}, a.concreteTexture);
    a.roof = &MakeMaterial(s, "Roof", {0.85f, 0.87f, 0.9f, 1});
    a.steel = &MakeMaterial(s, "Steel", {0.55f, 0.57f, 0.6f, 1});
    a.lamp = &MakeMaterial(s, "Floodlight", {1, 0.98f, 0.9f, 1}, nullptr, engine::Shading::Unlit);
    a.rope = &MakeMaterial(s, "BoundaryRope", {0.95f, 0.95f, 0.95f, 1});
    a.boards = &MakeMaterial(s, "Boards", {1, 1, 1, 1}, a.boardTexture);
    a.cursor =
        &MakeMaterial(s, "AimCursor", {1, 0.95f, 0.2f, 0.85f}, nullptr, engine::Shading::Unlit);
    a.cursor->transparent = true;
}

// Fills two queues: skin, faces, the keeper's kit and the umpire's clothes go to j and are painted
// at once, while street clothes join the street's queue. Team jerseys and kits go to neither.
void MakeFigureAssets(engine::AssetStore& s, Jobs& j, const LookOptions& o, LookAssets& a) {
    Jobs& street = a.streetPaintings;
    for (int tone = 0; tone < 3; ++tone) {
        const std::string n = std::to_string(tone);
        // The tone is captured by value because the job runs after the loop has ended; the other
        // numbered painters do the same.
        a.skinTextures[tone] = &MakeTexture(s, j, o, "Skin" + n, 32, 32,
                                            [tone](engine::Texture& t) { PaintSkin(t, tone); });
        a.faceTextures[tone] = &MakeTexture(s, j, o, "Face" + n, 256, 128,
                                            [tone](engine::Texture& t) { PaintFace(t, tone); });
        a.skin[tone] = &MakeMaterial(s, "Skin" + n, {1, 1, 1, 1}, a.skinTextures[tone]);
        a.face[tone] = &MakeMaterial(s, "Face" + n, {1, 1, 1, 1}, a.faceTextures[tone]);
    }
    for (int team = 0; team < 8; ++team) {
        const std::string n = std::to_string(team);
        // The array index is the team number, which is also what the painter gets, so jersey, kit
        // and team stay matched.
        a.jerseyTextures[team] =
            &MakeTextureOnDemand(s, o, "Jersey" + n, kJerseySize, kJerseySize,
                                 [team](engine::Texture& t) { PaintJersey(t, team); });
        a.kitTextures[team] = &MakeTextureOnDemand(
            s, o, "Kit" + n, kKitSize, kKitSize, [team](engine::Texture& t) { PaintKit(t, team); });
    }
    // These go to the street queue, so figures wearing them need PaintStreetLook to have run
    // before they are shown.
    for (int v = 0; v < kStreetClothesVariants; ++v)
        a.streetTextures.push_back(
            &MakeTexture(s, street, o, "StreetClothes" + std::to_string(v), kJerseySize,
                         kJerseySize, [v](engine::Texture& t) { PaintStreetClothes(t, v); }));
    a.keeperKitTexture = &MakeTexture(s, j, o, "KeeperKit", kKitSize, kKitSize, PaintKeeperKit);
    a.umpireTexture =
        &MakeTexture(s, j, o, "UmpireClothes", kJerseySize, kJerseySize, PaintUmpireClothes);
    // Shirt and trousers start from the same texture but are separate materials, so the two
    // regions can be changed apart. The first team's clothes and kit are the defaults a figure
    // keeps when its style names no texture.
    a.shirt = &MakeMaterial(s, "Shirt", {1, 1, 1, 1}, a.jerseyTextures[0]);
    a.trousers = &MakeMaterial(s, "Trousers", {1, 1, 1, 1}, a.jerseyTextures[0]);
    a.kit = &MakeMaterial(s, "Kit", {1, 1, 1, 1}, a.kitTextures[0]);
}

// Takes no job queue: all paintings made here go to streetPaintings, so a match that never shows
// the street doesn't spend time on them.
void MakeStreetAssets(engine::AssetStore& s, const LookOptions& o, LookAssets& a) {
    Jobs& j = a.streetPaintings;
    for (int v = 0; v < 6; ++v) {
        const std::string n = std::to_string(v);
        auto& front = MakeTexture(s, j, o, "HouseFront" + n, 256, 256,
                                  [v](engine::Texture& t) { PaintHouseFront(t, v); });
        a.houseFronts.push_back(&MakeMaterial(s, "HouseFront" + n, {1, 1, 1, 1}, &front));
    }
    a.roofTiles = &MakeMaterial(s, "RoofTiles", {1, 1, 1, 1},
                                &MakeTexture(s, j, o, "RoofTiles", 128, 128, PaintRoofTiles));
    a.road =
        &MakeMaterial(s, "Road", {1, 1, 1, 1}, &MakeTexture(s, j, o, "Road", 256, 128, PaintRoad));
    a.dirt =
        &MakeMaterial(s, "Dirt", {1, 1, 1, 1}, &MakeTexture(s, j, o, "Dirt", 512, 512, PaintDirt));
    a.plaster = &MakeMaterial(s, "Plaster", {0.82f, 0.78f, 0.7f, 1});
    a.bark = &MakeMaterial(s, "Bark", {0.4f, 0.3f, 0.2f, 1});
    a.leaves = &MakeMaterial(s, "Leaves", {0.25f, 0.48f, 0.2f, 1});
    a.wire = &MakeMaterial(s, "Wire", {0.08f, 0.08f, 0.08f, 1});
    a.tyre = &MakeMaterial(s, "Tyre", {0.1f, 0.1f, 0.1f, 1});
    a.glass = &MakeMaterial(s, "CarGlass", {0.25f, 0.32f, 0.4f, 1});
    const engine::Color paints[] = {{0.75f, 0.1f, 0.1f, 1},  {0.9f, 0.9f, 0.88f, 1},
                                    {0.15f, 0.3f, 0.6f, 1},  {0.95f, 0.75f, 0.1f, 1},
                                    {0.3f, 0.32f, 0.35f, 1}, {0.2f, 0.5f, 0.3f, 1}};
    // The list's size is read before the new entry is added, so the names run from CarPaint0 to
    // CarPaint5 and agree with the index.
    for (const engine::Color& c : paints)
        a.carPaints.push_back(&MakeMaterial(s, "CarPaint" + std::to_string(a.carPaints.size()), c));
}

}  // namespace

// The first call in a scene decides. Later calls get the same assets whatever options they pass,
// so a caller that wants painted textures has to come before any that uses the defaults,
// DressFigure among them.
LookAssets& PrepareLook(engine::Scene& scene, const LookOptions& options) {
    auto& store = scene.System<engine::AssetStore>();
    if (LookAssets* made = store.Find<LookAssets>("LookAssets")) return *made;
    LookAssets& a = store.Add<LookAssets>();
    a.options = options;
    // Holds only what must be ready when this function ends; the street's queue lives in the
    // assets instead, because it has to outlast the call.
    Jobs jobs;
    // The sounds first: their longest jobs are longer than any painting, and the workers
    // take the jobs in order.
    AddSoundJobs(scene, options.presentation || options.sounds, jobs);
    MakeGroundAssets(store, jobs, options, a);
    MakeFigureAssets(store, jobs, options, a);
    MakeStreetAssets(store, options, a);
    // Comes after the Make functions, so they have finished adding textures and materials to the
    // store before the workers start on the pixels.
    RunAll(jobs);
    return a;
}

// Runs the paintings put off by PrepareLook, so it has to follow that call and come before the
// street is shown.
void PaintStreetLook(LookAssets& assets) {
    RunAll(assets.streetPaintings);
    // Emptying the queue makes a second call do nothing and lets go of the closures. Without the
    // presentation option the queue was empty from the start.
    assets.streetPaintings.clear();
}

}  // namespace scene::look
