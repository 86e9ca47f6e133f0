/*
 * Checks how a renderer passes from a shared material to a private copy, and also covers lookup in
 * the asset store and the winding that mesh normals assume. In the material tests two skinned
 * renderers point at one material. Calling material() makes the private copy, while
 * activeMaterial() only looks at what is in force. Textures are compared by address, so a match
 * means the very same asset.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Two figures made from one model share its shirt material.
struct SharedShirtFixture : ::testing::Test {
    Scene scene;
    AssetStore& assets = scene.System<AssetStore>();
    Material& shirt = assets.Add<Material>("playerDressMat");
    Texture& plain = assets.Add<Texture>("Plain", 4, 4, false);
    Texture& kitA = assets.Add<Texture>("IND_Shirt", 4, 4, false);
    Texture& kitB = assets.Add<Texture>("PAK_Shirt", 4, 4, false);
    SkinnedMeshRenderer* first = nullptr;
    SkinnedMeshRenderer* second = nullptr;

    void SetUp() override {
        shirt.mainTexture = &plain;
        first = &scene.CreateObject("Batsman1").AddComponent<SkinnedMeshRenderer>();
        second = &scene.CreateObject("Batsman2").AddComponent<SkinnedMeshRenderer>();
        first->sharedMaterial = second->sharedMaterial = &shirt;
    }
};

TEST_F(SharedShirtFixture, PrivateMaterialIsMadeOnceOnFirstAccess) {
    EXPECT_FALSE(first->HasOwnMaterial());
    // Looking must not make the copy, so before material() is called this is the shared asset
    // itself.
    EXPECT_EQ(first->activeMaterial(), &shirt);
    Material& own = first->material();
    EXPECT_TRUE(first->HasOwnMaterial());
    EXPECT_NE(&own, &shirt);
    // A new copy on each call would lose the changes made through an earlier reference.
    EXPECT_EQ(&first->material(), &own);
    EXPECT_EQ(first->activeMaterial(), &own);
    EXPECT_EQ(own.mainTexture, &plain);  // a copy of the shared one
    EXPECT_EQ(own.name, "playerDressMat (Instance)");
}

TEST_F(SharedShirtFixture, DressingOneFigureLeavesTheOtherAndTheSharedMaterial) {
    first->material().mainTexture = &kitA;
    first->material().mainTextureOffset = Vec2(0.25f, -0.5f);
    EXPECT_EQ(second->activeMaterial()->mainTexture, &plain);
    EXPECT_EQ(shirt.mainTexture, &plain);
    EXPECT_EQ(shirt.mainTextureOffset, Vec2(0, 0));

    second->material().mainTexture = &kitB;
    EXPECT_EQ(first->activeMaterial()->mainTexture, &kitA);
    EXPECT_EQ(second->activeMaterial()->mainTexture, &kitB);
}

TEST_F(SharedShirtFixture, ChangingTheSharedMaterialReachesOnlyRenderersWithoutACopy) {
    // The result is dropped because the call alone makes the copy. It takes the texture of this
    // moment, so the change to shirt on the next step no longer reaches first.
    first->material();
    shirt.mainTexture = &kitB;
    EXPECT_EQ(first->activeMaterial()->mainTexture, &plain);
    EXPECT_EQ(second->activeMaterial()->mainTexture, &kitB);
}

TEST(RendererWithoutMaterial, GetsAPlainWhiteCopy) {
    Scene scene;
    auto& r = scene.CreateObject("r").AddComponent<MeshRenderer>();
    EXPECT_EQ(r.activeMaterial(), nullptr);
    EXPECT_EQ(r.material().color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(r.material().mainTexture, nullptr);
}

TEST(AssetStoreLookup, FindsByTypeAndName) {
    Scene scene;
    auto& assets = scene.System<AssetStore>();
    Material& m = assets.Add<Material>("Crowd");
    // The same name is used for two types, so a lookup by name alone could return the wrong kind
    // of asset.
    Texture& t = assets.Add<Texture>("Crowd", 2, 2);
    EXPECT_EQ(assets.Find<Material>("Crowd"), &m);
    EXPECT_EQ(assets.Find<Texture>("Crowd"), &t);
    EXPECT_EQ(assets.Find<Mesh>("Crowd"), nullptr);
    EXPECT_EQ(assets.All<Texture>().size(), 1u);
}

TEST(MeshNormals, FrontFacesAreClockwiseSeenFromTheFront) {
    // A quad in the z = 0 plane, seen from a camera at negative z looking along +z.
    Mesh quad("quad");
    // For triangle 0, 1, 2 the edges from the first corner are (0,1,0) and (1,1,0). Their cross
    // product is (0,0,-1), which points towards the camera.
    quad.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    quad.RecalculateNormals();
    ASSERT_TRUE(quad.IsValid());
    for (const Vec3& n : quad.normals) {
        EXPECT_NEAR(n.z, -1, 1e-6f);
        EXPECT_NEAR(glm::length(n), 1, 1e-6f);
    }
    // Index 7 lies past the four positions, and as a seventh index it completes no triangle.
    quad.indices.push_back(7);
    EXPECT_FALSE(quad.IsValid());
}

}  // namespace
