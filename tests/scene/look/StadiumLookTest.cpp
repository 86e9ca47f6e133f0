#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/My_Scripts/DressingRoom.h"
#include "scene/Stadium.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"
#include "scene/look/MeshBuilder.h"

namespace {

using engine::Vec3;

// A mesh's triangles as their three corners, in order.
std::vector<std::array<Vec3, 3>> Triangles(const engine::Mesh& m) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        triangles.push_back({m.positions[m.indices[i]], m.positions[m.indices[i + 1]],
                             m.positions[m.indices[i + 2]]});
    return triangles;
}

// The share of triangles whose front faces a point (a closed convex shape's middle sees none
// of them; a viewer outside it some).
float ShareFacing(const engine::Mesh& m, Vec3 point) {
    int out = 0, all = 0;
    for (const auto& [a, b, c] : Triangles(m)) {
        const Vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-9f) continue;
        ++all;
        if (glm::dot(n, point - (a + b + c) / 3.0f) > 0) ++out;
    }
    return all ? static_cast<float>(out) / static_cast<float>(all) : 0;
}

TEST(MeshBuilder, ClosedShapesAreWoundToFaceOutwards) {
    using scene::look::MeshBuilder;
    struct Case {
        const char* name;
        void (*build)(MeshBuilder&);
        Vec3 centre;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3});
         },
         {0, 0, 0}},
        {"sphere", [](MeshBuilder& b) { b.Sphere(1, 16, 8); }, {0, 0, 0}},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder(0.5f, 0.3f, 2, 12); }, {0, 1, 0}},
        {"limb", [](MeshBuilder& b) { b.Limb(0.5f, 0.1f, 0.08f, 10); }, {0, -0.25f, 0}},
        {"turned",
         [](MeshBuilder& b) {
             b.Lathe({{0.2f, 1}, {0.4f, 0.5f}, {0.3f, 0}}, 12);
         },
         {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b);
        const engine::Mesh m = b.Build(c.name);
        EXPECT_TRUE(m.IsValid()) << c.name;
        EXPECT_EQ(ShareFacing(m, c.centre), 0.0f) << c.name;
    }
    // Flat shapes face up; a bowl built inside faces its axis.
    MeshBuilder grid;
    grid.Grid({2, 2}, 3, 3, {1, 1});
    EXPECT_EQ(ShareFacing(grid.Build("grid"), {0, 1, 0}), 1.0f);
    MeshBuilder ring;
    ring.Annulus(1, 2, 16, 1);
    EXPECT_EQ(ShareFacing(ring.Build("ring"), {0, 1, 0}), 1.0f);
    MeshBuilder bowl;
    bowl.Lathe({{10, 0}, {20, 10}}, 24, engine::Mat4(1), false, 1, true);
    EXPECT_EQ(ShareFacing(bowl.Build("bowl"), {0, 5, 0}), 1.0f);
}

// Twice the area of each triangle, in order.
std::vector<float> DoubleAreas(const engine::Mesh& m) {
    std::vector<float> areas;
    for (const auto& [a, b, c] : Triangles(m))
        areas.push_back(glm::length(glm::cross(b - a, c - a)));
    return areas;
}

// Round shapes leave out the triangles that would have no area at their poles, and a builder
// with less detail makes a stand-in of the same shape: fewer triangles, wound the same way,
// inside the full shape, and covering most of its surface.
TEST(MeshBuilder, RoundShapesDrawNoEmptyTrianglesAndTheirStandInsStayInside) {
    using scene::look::MeshBuilder;
    struct Case {
        const char* name;
        void (*build)(MeshBuilder&);
        Vec3 centre;
        float area;  // of the true surface; 0 where it is not worked out here
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {"sphere", [](MeshBuilder& b) { b.Sphere(1, 20, 12); }, {0, 0, 0}, 4 * pi},
        {"limb",
         [](MeshBuilder& b) { b.Limb(0.5f, 0.1f, 0.1f, 12); },
         {0, -0.25f, 0},
         2 * pi * 0.1f * 0.5f + 4 * pi * 0.01f},
        {"cylinder",
         [](MeshBuilder& b) { b.Cylinder(0.5f, 0.5f, 2, 12); },
         {0, 1, 0},
         2 * pi * 0.5f * 2 + 2 * pi * 0.25f},
        {"turned",
         [](MeshBuilder& b) {
             b.Lathe({{0.2f, 1}, {0.4f, 0.5f}, {0.3f, 0}}, 12);
         },
         {0, 0.5f, 0},
         0},
    };
    for (const Case& c : cases) {
        MeshBuilder fine, coarse;
        coarse.SetDetail(0.5f);
        c.build(fine);
        c.build(coarse);
        const engine::Mesh full = fine.Build(c.name), standIn = coarse.Build(c.name);
        float fullArea = 0, standInArea = 0;
        for (const float a : DoubleAreas(full)) {
            EXPECT_GT(a, 1e-6f) << c.name;
            fullArea += a / 2;
        }
        for (const float a : DoubleAreas(standIn)) {
            EXPECT_GT(a, 1e-6f) << c.name << " stand-in";
            standInArea += a / 2;
        }
        // No hole where the empty triangles were: the full shape's surface is all there.
        if (c.area > 0) {
            EXPECT_NEAR(fullArea, c.area, 0.03f * c.area) << c.name;
        }
        EXPECT_TRUE(standIn.IsValid()) << c.name;
        EXPECT_LE(standIn.triangleCount() * 2, full.triangleCount()) << c.name;
        EXPECT_EQ(ShareFacing(standIn, c.centre), 0.0f) << c.name;
        EXPECT_GT(standInArea, 0.8f * fullArea) << c.name;
        EXPECT_LE(standInArea, fullArea * 1.0001f) << c.name;
        const engine::MeshBounds outer = full.bounds();
        for (const Vec3& p : standIn.positions) {
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, outer.min - 1e-5f)) &&
                        glm::all(glm::lessThanEqual(p, outer.max + 1e-5f)))
                << c.name;
        }
    }
}

// The headless stadium: every renderer the builders left bare now draws something, every
// figure is dressed, and there is a sun. The street is laid out when first shown, so it is
// shown first.
TEST(StadiumLook, TheBuiltStadiumLeavesNothingBare) {
    engine::Scene scene(5);
    scene::BuildStadium(scene);
    scene.Start();
    scene.FindIncludingInactive("StreetLook")->SetActive(true);
    const engine::Material* pitch = scene::look::PrepareLook(scene).pitch;
    int renderers = 0, bare = 0, figures = 0, sun = 0, strips = 0;
    for (const auto& o : scene.Objects()) {
        for (const auto& c : o->Components()) {
            if (const auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
                ++renderers;
                if (r->sharedMaterial == pitch) ++strips;
                if (!r->mesh || !r->mesh->IsValid() || r->mesh->indices.empty()) {
                    ++bare;
                    ADD_FAILURE() << "bare renderer on " << o->name;
                }
            }
            if (const auto* l = dynamic_cast<const engine::Light*>(c.get());
                l && l->type == engine::LightType::Directional)
                ++sun;
        }
        if (o->transform.Find("Hips/Spine/Chest/Neck/Head")) {
            ++figures;
            EXPECT_TRUE(scene::look::IsDressed(o->transform)) << o->name;
        }
    }
    EXPECT_GT(renderers, 100);
    EXPECT_EQ(bare, 0);
    EXPECT_GE(figures, 12);  // batsmen, bowler, keeper and nine fielders
    EXPECT_EQ(sun, 1);
    // The strip is drawn once, by the pitch's own object, not again by the look.
    EXPECT_EQ(strips, 1);
    // The bat is drawn, and the stumps carry bails.
    const engine::GameObject* bat = scene.FindIncludingInactive("Bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_NE(bat->transform.Find("BatBladeMesh"), nullptr);
    int bails = 0;
    for (const auto& o : scene.Objects())
        if (o->name == "Bail") ++bails;
    EXPECT_EQ(bails, 4);  // two at each wicket
}

// The services get what the look makes for them: printed team shirts for the dressing room,
// and the match camera's ambient occlusion, on.
TEST(StadiumLook, TheServicesGetPrintedShirtsAndTheCameraItsOcclusion) {
    engine::Scene scene(7);
    scene::BuildStadium(scene);
    const scene::look::LookAssets& looks = scene::look::PrepareLook(scene);
    const game::DressingRoom* room = nullptr;
    const engine::AmbientOcclusionEffect* ao = nullptr;
    for (const auto& o : scene.Objects()) {
        if (!room) room = o->GetComponent<game::DressingRoom>();
        if (o->CompareTag("MainCamera") && !ao)
            ao = o->GetComponent<engine::AmbientOcclusionEffect>();
    }
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->proTeamJerseyTexs.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(room->proTeamJerseyTexs[i], looks.jerseyTextures[i]);
    ASSERT_NE(ao, nullptr);
    EXPECT_TRUE(ao->enabled);
}

TEST(StadiumLook, TheLookIsBuiltOnceAndStartsCleanly) {
    engine::Scene scene(6);
    scene::BuildStadium(scene);
    const size_t objects = scene.Objects().size();
    scene.Start();
    for (int i = 0; i < 30; ++i) scene.Step(1.0f / 60);
    // Nothing of the look is made while the game runs.
    EXPECT_EQ(scene.Objects().size(), objects);
}

}  // namespace
