#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"

namespace {

using scene::look::DressFigure;
using scene::look::FigureKit;
using scene::look::FigureMeshes;

struct TwoFigures {
    engine::Scene scene;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    TwoFigures() {
        scene::look::PrepareLook(scene);
        a = &scene.CreateObject("FielderA");
        b = &scene.CreateObject("FielderB");
        scene::BuildSkeleton(scene, a->transform);
        scene::BuildSkeleton(scene, b->transform);
    }
};

TEST(FigureLook, EveryRegionHasItsPartsAndKitComesOnlyWhenAsked) {
    TwoFigures f;
    const FigureMeshes plain = DressFigure(f.scene, f.a->transform);
    EXPECT_EQ(plain.face.size(), 1u);
    EXPECT_EQ(plain.shirt.size(), 4u);  // waist, chest, two upper arms
    EXPECT_EQ(plain.pant.size(), 7u);   // hips, thighs, shins, shoes
    EXPECT_EQ(plain.body.size(), 5u);   // neck, forearms, hands
    EXPECT_TRUE(plain.kit.empty());
    const FigureMeshes batting = DressFigure(f.scene, f.b->transform, {FigureKit::Batting});
    EXPECT_EQ(batting.kit.size(), 6u);  // two pads, two gloves, helmet and grille
    for (const auto* r : batting.kit) {
        ASSERT_NE(r->mesh, nullptr);
        EXPECT_TRUE(r->mesh->IsValid());
        EXPECT_EQ(r->rootBone, &f.b->transform);
    }
    EXPECT_TRUE(scene::look::IsDressed(f.a->transform));
}

// A figure dressed by someone else is found again with the same groups, in the same order.
TEST(FigureLook, ADressedFigureIsFoundAgainByRegion) {
    TwoFigures f;
    const FigureMeshes made = DressFigure(f.scene, f.a->transform, {FigureKit::Batting});
    const FigureMeshes found = scene::look::FindFigureMeshes(f.a->transform);
    EXPECT_EQ(found.body, made.body);
    EXPECT_EQ(found.face, made.face);
    EXPECT_EQ(found.shirt, made.shirt);
    EXPECT_EQ(found.pant, made.pant);
    EXPECT_EQ(found.kit, made.kit);
    const FigureMeshes none = scene::look::FindFigureMeshes(f.b->transform);
    EXPECT_TRUE(none.body.empty() && none.shirt.empty() && none.kit.empty());
}

// The kit is hidden by deactivating its objects: that must never hide a bone or a body part.
TEST(FigureLook, HidingTheKitHidesNoBoneAndNoBodyPart) {
    TwoFigures f;
    const FigureMeshes m = DressFigure(f.scene, f.a->transform, {FigureKit::Keeping});
    for (auto* kit : m.kit) kit->gameObject().SetActive(false);
    for (const char* bone : {scene::bone::LeftFoot, scene::bone::RightHand, scene::bone::Head})
        EXPECT_TRUE(f.a->transform.Find(bone)->gameObject->activeInHierarchy()) << bone;
    for (const auto& group : {m.body, m.face, m.shirt, m.pant})
        for (const auto* r : group) EXPECT_TRUE(r->gameObject().activeInHierarchy());
    for (const auto* r : m.kit) EXPECT_EQ(r->gameObject().transform.childCount(), 0);
}

// Figures share meshes and materials; one figure's own textures never reach another's.
TEST(FigureLook, FiguresShareMeshesButNotTheirOwnTextures) {
    TwoFigures f;
    const scene::look::LookAssets& looks = scene::look::PrepareLook(f.scene);
    const FigureMeshes a =
        DressFigure(f.scene, f.a->transform, {FigureKit::None, looks.jerseyTextures[3]});
    const FigureMeshes b = DressFigure(f.scene, f.b->transform);
    EXPECT_EQ(a.shirt[0]->mesh, b.shirt[0]->mesh);
    EXPECT_EQ(a.shirt[0]->sharedMaterial, b.shirt[0]->sharedMaterial);
    ASSERT_TRUE(a.shirt[0]->HasOwnMaterial());
    EXPECT_EQ(a.shirt[0]->activeMaterial()->mainTexture, looks.jerseyTextures[3]);
    EXPECT_EQ(b.shirt[0]->activeMaterial()->mainTexture, looks.jerseyTextures[0]);
    // The dressing room's way of dressing: a private copy per renderer.
    b.pant[0]->material().mainTexture = looks.streetTextures[1];
    EXPECT_EQ(a.pant[0]->activeMaterial()->mainTexture, looks.jerseyTextures[3]);
    EXPECT_EQ(looks.trousers->mainTexture, looks.jerseyTextures[0]);
}

// Each part casts its shadow with a simpler stand-in of its shape, shared like the meshes:
// a figure's shadow costs the software renderer far fewer triangles.
TEST(FigureLook, EveryPartCastsItsShadowWithASimplerSharedStandIn) {
    TwoFigures f;
    const FigureMeshes a = DressFigure(f.scene, f.a->transform, {FigureKit::Batting});
    const FigureMeshes b = DressFigure(f.scene, f.b->transform, {FigureKit::Batting});
    const std::vector<engine::SkinnedMeshRenderer*> all[] = {a.body, a.face, a.shirt, a.pant,
                                                             a.kit};
    const std::vector<engine::SkinnedMeshRenderer*> other[] = {b.body, b.face, b.shirt, b.pant,
                                                               b.kit};
    int triangles = 0, shadowTriangles = 0;
    for (size_t g = 0; g < std::size(all); ++g) {
        for (size_t i = 0; i < all[g].size(); ++i) {
            const engine::SkinnedMeshRenderer& r = *all[g][i];
            ASSERT_NE(r.shadowMesh, nullptr) << r.mesh->name;
            EXPECT_NE(r.shadowMesh, r.mesh) << r.mesh->name;
            EXPECT_TRUE(r.shadowMesh->IsValid()) << r.mesh->name;
            EXPECT_EQ(other[g][i]->shadowMesh, r.shadowMesh) << r.mesh->name;
            // In the part's place and of its size: its corners fall at other angles round the
            // shape than the part's, so it may reach a little past the part's own bounds.
            const engine::MeshBounds full = r.mesh->bounds(), standIn = r.shadowMesh->bounds();
            const engine::Vec3 size = full.size();
            const float margin = 0.03f * std::max({size.x, size.y, size.z});
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(standIn.min, full.min - margin)) &&
                        glm::all(glm::lessThanEqual(standIn.max, full.max + margin)) &&
                        glm::all(glm::greaterThan(standIn.size(), 0.9f * full.size() - margin)))
                << r.mesh->name;
            triangles += r.mesh->triangleCount();
            shadowTriangles += r.shadowMesh->triangleCount();
        }
    }
    EXPECT_LT(shadowTriangles * 2, triangles) << shadowTriangles << " of " << triangles;
}

// Shirt and trouser parts read their own halves of the shared clothes texture.
TEST(FigureLook, ShirtAndTrouserPartsUseTheirHalvesOfTheClothesTexture) {
    TwoFigures f;
    const FigureMeshes m = DressFigure(f.scene, f.a->transform);
    auto vRange = [](const engine::Mesh& mesh) {
        float lo = 1, hi = 0;
        for (const auto& uv : mesh.uvs) {
            lo = std::min(lo, uv.y);
            hi = std::max(hi, uv.y);
        }
        return std::pair(lo, hi);
    };
    for (const auto* r : m.shirt) EXPECT_GE(vRange(*r->mesh).first, 0.5f) << r->mesh->name;
    for (const auto* r : m.pant) EXPECT_LE(vRange(*r->mesh).second, 0.5f) << r->mesh->name;
}

TEST(FigureLook, SkinToneFollowsTheNameUnlessGiven) {
    TwoFigures f;
    const scene::look::LookAssets& looks = scene::look::PrepareLook(f.scene);
    const FigureMeshes a =
        DressFigure(f.scene, f.a->transform, {FigureKit::None, nullptr, nullptr, 2});
    EXPECT_EQ(a.body[0]->sharedMaterial, looks.skin[2]);
    EXPECT_EQ(a.face[0]->sharedMaterial, looks.face[2]);
    // The same name always gets the same tone.
    engine::Scene other;
    auto& twin = other.CreateObject("FielderB");
    scene::BuildSkeleton(other, twin.transform);
    const FigureMeshes b1 = DressFigure(f.scene, f.b->transform);
    const FigureMeshes b2 = DressFigure(other, twin.transform);
    EXPECT_EQ(b1.body[0]->sharedMaterial->name, b2.body[0]->sharedMaterial->name);
}

TEST(LookAssets, HeadlessTexturesKeepTheirSizesWithoutPixels) {
    engine::Scene headless;
    const scene::look::LookAssets& h = scene::look::PrepareLook(headless, {false});
    EXPECT_FALSE(h.faceTextures[0]->HasPixels());
    EXPECT_FALSE(h.jerseyTextures[0]->HasPixels());
    EXPECT_FALSE(h.jerseyTextures[0]->paintOnDemand);
    EXPECT_EQ(h.jerseyTextures[0]->width, scene::look::kJerseySize);
    engine::Scene shown;
    const scene::look::LookAssets& s = scene::look::PrepareLook(shown, {true});
    EXPECT_TRUE(s.faceTextures[0]->HasPixels());
    // The teams' kits are painted when first drawn: the teams not playing may never be.
    EXPECT_FALSE(s.jerseyTextures[0]->HasPixels());
    ASSERT_TRUE(s.jerseyTextures[0]->paintOnDemand);
    ASSERT_TRUE(s.jerseyTextures[1]->paintOnDemand);
    const std::vector<std::uint8_t> first = s.jerseyTextures[0]->paintOnDemand();
    EXPECT_EQ(first.size(),
              static_cast<size_t>(scene::look::kJerseySize) * scene::look::kJerseySize * 4);
    // Teams differ from each other.
    EXPECT_NE(first, s.jerseyTextures[1]->paintOnDemand());
    // A second call returns the same assets, whatever it asks.
    EXPECT_EQ(&scene::look::PrepareLook(shown, {false}), &s);
}

}  // namespace
