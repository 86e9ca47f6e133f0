/*
 * Dresses a skeleton by hanging one skinned mesh object for each body part under the bone it
 * follows. Tables of parts drive the work both ways: DressFigure walks the table for the asked kit
 * and headwear and creates the renderers, while FindFigureMeshes walks a table of possible parts
 * and looks up the same bone and object names again. Meshes are kept by name in the scene's
 * AssetStore, so figures share them, and a part's region picks its material and the group it is
 * returned in. The skeleton has to be built before dressing, because a part whose bone isn't found
 * is skipped.
 */
#include "scene/look/Figures.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"
#include "scene/look/Paint.h"

namespace scene::look {
namespace {

// The region settles a part's material, its group in FigureMeshes and the texture its UV box
// refers to. Shirt and Pant have separate materials but read the same clothes texture, so their
// boxes must divide one picture between them.
enum class Region { Body, Face, Shirt, Pant, Kit };

// Where a part's texture coordinates land on its region's texture.
struct UvBox {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

// The mesh name is the key in the asset store: the first part built under a name fixes both the
// shape and the UVs for all later ones. Parts that share a name must therefore agree in shape and
// uv, as the left and right pads do.
struct Part {
    const char* bone;
    const char* object;  // the part's own object under the bone
    const char* mesh;    // shared mesh name (mirrored parts share one)
    Region region;
    UvBox uv;
    // Draws the part in the space of its bone. It runs after the function that built the table has
    // returned, so any lengths it needs are captured by value.
    std::function<void(MeshBuilder&)> shape;
};

// Limb meshes are cut to these lengths. As the meshes are shared by name, one set of proportions
// serves all figures in a scene.
const SkeletonProportions kBody{};

// Squeezes the builder's 0 to 1 coordinates into the box: v = 0.5 on the pelvis, with its box from
// 0.4 to 0.485, becomes 0.4425. It changes the mesh in place, so it may run only once on each
// mesh.
void Remap(engine::Mesh& m, const UvBox& box) {
    for (Vec2& uv : m.uvs)
        uv = Vec2(box.u0 + (box.u1 - box.u0) * uv.x, box.v0 + (box.v1 - box.v0) * uv.y);
}

// A torso section: rings of (radius, height), flattened front to back.
void Torso(MeshBuilder& b, const Profile& p) {
    // The 0.62 acts on z alone: a chest ring of radius 0.2 ends up 0.2 to each side but only 0.124
    // to front and back.
    b.Lathe(p, 14, Scale(Vec3(1, 1, 0.62f)), true);
}

// The boxes cut the clothes texture into bands by v: shoes up to 0.05, shins to 0.2, thighs to
// 0.4, pelvis to 0.485, waist from 0.515 to 0.64, chest to 0.82 and sleeves from 0.85. Neighbours
// such as waist and chest meet at the same v, so a pattern runs on across the join. Moving a band
// here means moving it in the clothes painters as well.
std::vector<Part> BodyParts() {
    const float upperArm = kBody.upperArm, foreArm = kBody.foreArm;
    const float thigh = kBody.thigh, shin = kBody.shin;
    std::vector<Part> parts = {
        {bone::Hips,
         "HipsMesh",
         "FigurePelvis",
         Region::Pant,
         {0, 1, 0.4f, 0.485f},
         [](MeshBuilder& b) {
             b.Lathe({Vec2(0.11f, -0.12f), Vec2(0.165f, -0.05f), Vec2(0.17f, 0.03f),
                      Vec2(0.15f, 0.07f)},
                     14, Scale(Vec3(1, 1, 0.7f)), true);
         }},
        {bone::Spine,
         "SpineMesh",
         "FigureWaist",
         Region::Shirt,
         {0, 1, 0.515f, 0.64f},
         [](MeshBuilder& b) {
             Torso(b, {Vec2(0.15f, -0.03f), Vec2(0.152f, 0.1f), Vec2(0.162f, 0.21f),
                       Vec2(0.166f, 0.25f)});
         }},
        {bone::Chest,
         "ChestMesh",
         "FigureChest",
         Region::Shirt,
         {0, 1, 0.64f, 0.82f},
         [](MeshBuilder& b) {
             // Broad at the shoulders, so the arms grow out of the chest.
             Torso(b, {Vec2(0.158f, -0.05f), Vec2(0.19f, 0.12f), Vec2(0.2f, 0.19f),
                       Vec2(0.19f, 0.235f), Vec2(0.11f, 0.27f), Vec2(0.06f, 0.28f)});
         }},
        {bone::Neck,
         "NeckMesh",
         "FigureNeck",
         Region::Body,
         {},
         [](MeshBuilder& b) {
             b.Cylinder(0.06f, 0.055f, 0.13f, 10, Translate(Vec3(0, -0.02f, 0)));
         }},
        {bone::Head,
         "HeadMesh",
         "FigureHead",
         Region::Face,
         {},
         [](MeshBuilder& b) {
             b.Sphere(1, 20, 12,
                      Translate(Vec3(0, 0.085f, 0.01f)) * Scale(Vec3(0.095f, 0.12f, 0.107f)));
         }},
    };
    // Both sides use the same mesh names and differ only in bone and object name, so the right
    // side finds the mesh the left side made.
    for (const bool right : {false, true}) {
        const char* arm = right ? bone::RightArm : bone::LeftArm;
        const char* fore = right ? bone::RightForeArm : bone::LeftForeArm;
        const char* hand = right ? bone::RightHand : bone::LeftHand;
        const char* thighBone = right ? bone::RightThigh : bone::LeftThigh;
        const char* shinBone = right ? bone::RightShin : bone::LeftShin;
        const char* foot = right ? bone::RightFoot : bone::LeftFoot;
        parts.push_back({arm,
                         right ? "RightArmMesh" : "LeftArmMesh",
                         "FigureUpperArm",
                         Region::Shirt,
                         {0, 1, 0.85f, 1},
                         [upperArm](MeshBuilder& b) { b.Limb(upperArm, 0.056f, 0.047f, 10); }});
        parts.push_back({fore,
                         right ? "RightForeArmMesh" : "LeftForeArmMesh",
                         "FigureForeArm",
                         Region::Body,
                         {},
                         [foreArm](MeshBuilder& b) { b.Limb(foreArm, 0.046f, 0.034f, 10); }});
        parts.push_back({hand,
                         right ? "RightHandMesh" : "LeftHandMesh",
                         "FigureHand",
                         Region::Body,
                         {},
                         [](MeshBuilder& b) {
                             b.Sphere(1, 10, 6,
                                      Translate(Vec3(0, -0.07f, 0.005f)) *
                                          Scale(Vec3(0.03f, 0.085f, 0.047f)));
                         }});
        // The thigh tapers to 0.062, the radius the shin starts with, so the knee shows no step.
        parts.push_back({thighBone,
                         right ? "RightThighMesh" : "LeftThighMesh",
                         "FigureThigh",
                         Region::Pant,
                         {0, 1, 0.2f, 0.4f},
                         [thigh](MeshBuilder& b) { b.Limb(thigh, 0.088f, 0.062f, 12); }});
        parts.push_back({shinBone,
                         right ? "RightShinMesh" : "LeftShinMesh",
                         "FigureShin",
                         Region::Pant,
                         {0, 1, 0.05f, 0.2f},
                         [shin](MeshBuilder& b) { b.Limb(shin, 0.062f, 0.042f, 12); }});
        // Shoes take only the left half of their band; the right half carries the headwear's
        // colour.
        parts.push_back({foot,
                         right ? "RightFootMesh" : "LeftFootMesh",
                         "FigureShoe",
                         Region::Pant,
                         {0, 0.5f, 0, 0.05f},
                         [](MeshBuilder& b) {
                             b.Box(Vec3(0.095f, 0.075f, 0.25f), Translate(Vec3(0, -0.012f, 0.06f)));
                         }});
    }
    return parts;
}

// Lists what goes over the body. Pads are the same mesh for batsman and keeper, and only batting
// goes on to the helmet and its grille; None gives an empty list.
std::vector<Part> KitParts(FigureKit kit) {
    std::vector<Part> parts;
    if (kit == FigureKit::None) return parts;
    const bool keeper = kit == FigureKit::Keeping;
    for (const bool right : {false, true}) {
        parts.push_back({right ? bone::RightShin : bone::LeftShin,
                         right ? "RightPad" : "LeftPad",
                         "FigurePad",
                         Region::Kit,
                         {0, 1, 0, 0.5f},
                         [](MeshBuilder& b) {
                             b.Box(Vec3(0.16f, 0.5f, 0.085f), Translate(Vec3(0, -0.23f, 0.055f)));
                             b.Sphere(1, 10, 6,
                                      Translate(Vec3(0, 0.01f, 0.06f)) *
                                          Scale(Vec3(0.085f, 0.075f, 0.06f)));
                         }});
        // The object name is the same for both kinds of glove, so one search finds either. The
        // mesh names differ because the sizes do: under one name, whichever kit was dressed first
        // would set the size for both.
        parts.push_back({right ? bone::RightHand : bone::LeftHand,
                         right ? "RightGlove" : "LeftGlove",
                         keeper ? "FigureKeepingGlove" : "FigureBattingGlove",
                         Region::Kit,
                         {0, 1, 0.5f, 0.75f},
                         [keeper](MeshBuilder& b) {
                             // The offset grows with the glove, so the extra size goes mostly
                             // towards the fingers: the lower end moves from -0.15 to about -0.2,
                             // the upper end only from 0.02 to 0.027.
                             const float s = keeper ? 1.35f : 1.0f;
                             b.Sphere(1, 10, 6,
                                      Translate(Vec3(0, -0.065f * s, 0.005f)) *
                                          Scale(Vec3(0.045f, 0.085f, 0.06f) * s));
                         }});
    }
    // Leaves before the helmet, so a keeper's list ends with pads and gloves.
    if (keeper) return parts;
    // Helmet and grille are two parts because a part has a single UV box, and the grille takes its
    // own strip of the kit texture, u from 0.9 to 1.
    parts.push_back({bone::Head,
                     "Helmet",
                     "FigureHelmet",
                     Region::Kit,
                     {0, 0.9f, 0.75f, 1},
                     [](MeshBuilder& b) {
                         Profile dome;
                         for (int i = 0; i <= 6; ++i) {
                             // The angle runs from -0.25 to 1.57 radians, a little below the
                             // dome's widest ring up to its top: heights go from about 0.05 to
                             // 0.225, which clears the top of the head at 0.205.
                             const float a = -0.25f + 1.82f * static_cast<float>(i) / 6;
                             dome.push_back(
                                 Vec2(std::cos(a) * 0.128f, 0.085f + std::sin(a) * 0.14f));
                         }
                         // The cosine of 1.57 is not quite zero, which would leave a pinhole at
                         // the top; a radius of exactly 0 closes the dome to a point.
                         dome.back().x = 0;
                         b.Lathe(dome, 18, Translate(Vec3(0, 0, -0.005f)), true);
                         // The peak over the eyes.
                         b.Box(Vec3(0.2f, 0.012f, 0.07f),
                               Translate(Vec3(0, 0.12f, 0.13f)) * Rotate(Vec3(-12, 0, 0)));
                     }});
    parts.push_back({bone::Head,
                     "HelmetGrille",
                     "FigureGrille",
                     Region::Kit,
                     {0.9f, 1, 0.75f, 1},
                     [](MeshBuilder& b) {
                         for (const float y : {0.015f, 0.06f, 0.1f})
                             b.Cylinder(0.006f, 0.006f, 0.2f, 6,
                                        Translate(Vec3(0.1f, y, 0.135f)) * Rotate(Vec3(0, 0, 90)));
                         // Two uprights near the ends of the crossbars tie them into one grille.
                         for (const float x : {-0.095f, 0.095f})
                             b.Cylinder(0.006f, 0.006f, 0.11f, 6,
                                        Translate(Vec3(x, 0.005f, 0.12f)));
                     }});
    return parts;
}

// A crown over the top of the head, a little wider than the skull.
Profile Crown(float radius, float height) {
    Profile crown;
    for (int i = 0; i <= 5; ++i) {
        // A quarter circle in five steps, from the full radius at height 0.1 to the top at 0.1 +
        // height: 0.218 for the cap, just over the skull's 0.205.
        const float a = 1.5708f * static_cast<float>(i) / 5;
        crown.push_back(Vec2(std::cos(a) * radius, 0.1f + std::sin(a) * height));
    }
    // 1.5708 lies a hair past a quarter turn, so the last cosine comes out slightly negative.
    // Setting the radius to 0 closes the crown and keeps a negative radius out of the lathe.
    crown.back().x = 0;
    return crown;
}

// Headwear sits in the shirt region, on the right half of the shoe band of the clothes
// texture, which the clothes paint in the cap's colour.
std::vector<Part> HeadwearParts(Headwear headwear) {
    std::vector<Part> parts;
    const UvBox capColour{0.5f, 1, 0.015f, 0.05f};
    if (headwear == Headwear::Cap)
        parts.push_back(
            {bone::Head, "Cap", "FigureCap", Region::Shirt, capColour, [](MeshBuilder& b) {
                 b.Lathe(Crown(0.12f, 0.118f), 16, Translate(Vec3(0, 0, -0.004f)), true);
                 // The peak, out over the eyes.
                 b.Box(Vec3(0.17f, 0.01f, 0.1f),
                       Translate(Vec3(0, 0.11f, 0.13f)) * Rotate(Vec3(-8, 0, 0)));
             }});
    if (headwear == Headwear::Hat)
        parts.push_back(
            {bone::Head, "Hat", "FigureHat", Region::Shirt, capColour, [](MeshBuilder& b) {
                 b.Lathe(Crown(0.122f, 0.13f), 16, Translate(Vec3(0, 0.01f, 0)), true);
                 // The brim lies at 0.11, the height of the crown's lowest ring once the crown is
                 // raised by 0.01, and reaches 0.2 against the crown's 0.122.
                 b.Cylinder(0.2f, 0.2f, 0.01f, 20, Translate(Vec3(0, 0.11f, 0)));
             }});
    return parts;
}

// Every part of a figure wearing the kit and the headwear: its body, then what goes over it.
std::vector<Part> Parts(FigureKit kit, Headwear headwear) {
    // Kit and headwear are independent here: Batting with Cap yields both the helmet and the cap,
    // which AnyParts relies on. The order of this list is also the order of the renderers within
    // each returned group.
    std::vector<Part> parts = BodyParts();
    for (Part& p : KitParts(kit)) parts.push_back(std::move(p));
    for (Part& p : HeadwearParts(headwear)) parts.push_back(std::move(p));
    return parts;
}

// Every part any figure may have, for finding a dressed figure's renderers again.
std::vector<Part> AnyParts() {
    // Batting covers Keeping too, since pads and gloves have the same bones and object names in
    // both. Adding the keeping parts as well would list those renderers twice.
    std::vector<Part> parts = Parts(FigureKit::Batting, Headwear::Cap);
    for (Part& p : HeadwearParts(Headwear::Hat)) parts.push_back(std::move(p));
    return parts;
}

// The group a region's renderers are handed back in.
std::vector<engine::SkinnedMeshRenderer*>& Group(FigureMeshes& meshes, Region region) {
    switch (region) {
        case Region::Body:
            return meshes.body;
        case Region::Face:
            return meshes.face;
        case Region::Shirt:
            return meshes.shirt;
        case Region::Pant:
            return meshes.pant;
        case Region::Kit:
            break;
    }
    return meshes.kit;
}

// Three segments in five: a limb a few centimetres across falls on one or two of the shadow
// map's texels, so its shadow looks the same, and the figures' shadows cost two-fifths of the
// triangles. At half, a hand's ball of five sides and three rings would be a fifth narrower.
constexpr float kShadowDetail = 0.6f;

// The part's mesh, or with shadow its stand-in for the sun's shadow map.
const engine::Mesh& PartMesh(engine::AssetStore& store, const Part& part, bool shadow = false) {
    const std::string name = std::string(part.mesh) + (shadow ? "Shadow" : "");
    if (const engine::Mesh* made = store.Find<engine::Mesh>(name)) return *made;
    MeshBuilder b;
    // The detail must be set before the shape is drawn, as it governs the calls that follow: a
    // limb of 10 sides comes down to 6.
    if (shadow) b.SetDetail(kShadowDetail);
    part.shape(b);
    engine::Mesh mesh = b.Build(name);
    Remap(mesh, part.uv);
    return store.Add<engine::Mesh>(std::move(mesh));
}

// Gives an index from 0 to 2 into the skin and face arrays. An asked tone wraps round, so 4
// becomes 1; a negative one is replaced by a hash of the object's name, so the same name gets the
// same tone each time.
int ToneFor(const engine::Transform& root, int asked) {
    if (asked >= 0) return asked % 3;
    const std::string& name = root.gameObject->name;
    std::uint32_t h = 2166136261U;
    // The cast keeps letters outside ASCII from hashing differently where char is signed.
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    // The last % 3 keeps the index within the arrays even for a hash of exactly 1, which would
    // otherwise give 3.
    return static_cast<int>(Hash(h) * 3) % 3;
}

}  // namespace

// The first part DressFigure makes hangs under the hips, so a skinned renderer below them marks
// the figure as dressed. A root without a hips bone counts as not dressed.
bool IsDressed(const engine::Transform& root) {
    const engine::Transform* hips = root.Find(bone::Hips);
    return hips && hips->gameObject->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

// Walks bone, then object, then renderer, and passes over a part as soon as one of them is
// missing, so a figure without kit simply gets an empty kit group.
FigureMeshes FindFigureMeshes(const engine::Transform& root) {
    FigureMeshes out;
    for (const Part& part : AnyParts()) {
        const engine::Transform* boneTransform = root.Find(part.bone);
        const engine::Transform* object =
            boneTransform ? boneTransform->Find(part.object) : nullptr;
        auto* r =
            object ? object->gameObject->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        // The root check keeps out a renderer of the same name that belongs to another figure;
        // DressFigure sets rootBone to the figure's own root.
        if (r && r->rootBone == &root) Group(out, part.region).push_back(r);
    }
    return out;
}

// Adds new objects on each call without looking for earlier ones, so dressing a figure twice
// doubles its parts; IsDressed tells beforehand.
FigureMeshes DressFigure(engine::Scene& scene, engine::Transform& root, const FigureStyle& style) {
    // Returns the assets already made, if there are any. If this is the first call in the scene,
    // the default options decide whether textures are painted.
    const LookAssets& a = PrepareLook(scene);
    auto& store = scene.System<engine::AssetStore>();
    const int tone = ToneFor(root, style.skinTone);
    FigureMeshes out;
    for (const Part& part : Parts(style.kit, style.headwear)) {
        engine::Transform* boneTransform = root.Find(part.bone);
        if (!boneTransform) continue;
        auto& go = scene.CreateObject(part.object, boneTransform);
        auto& r = go.AddComponent<engine::SkinnedMeshRenderer>();
        r.mesh = &PartMesh(store, part);
        r.shadowMesh = &PartMesh(store, part, true);
        r.rootBone = &root;
        switch (part.region) {
            case Region::Body:
                r.sharedMaterial = a.skin[tone];
                break;
            case Region::Face:
                r.sharedMaterial = a.face[tone];
                break;
            case Region::Shirt:
                r.sharedMaterial = a.shirt;
                // The shared material is assigned first, then material() gives this renderer its
                // own copy to take the texture. Writing the texture to the shared one would change
                // the shirts of all figures using it. Trousers and kit work the same way.
                if (style.clothes) r.material().mainTexture = style.clothes;
                break;
            case Region::Pant:
                r.sharedMaterial = a.trousers;
                if (style.clothes) r.material().mainTexture = style.clothes;
                break;
            case Region::Kit:
                r.sharedMaterial = a.kit;
                if (style.kitTexture) r.material().mainTexture = style.kitTexture;
                break;
        }
        Group(out, part.region).push_back(&r);
    }
    return out;
}

}  // namespace scene::look
