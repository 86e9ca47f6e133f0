#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/My_Scripts/VisualEnhancemmentManager.h"
#include "game/UVAnimation.h"
#include "scene/Stadium.h"
#include "scene/look/Crowd.h"
#include "scene/look/Textures.h"

namespace {

std::vector<game::UVAnimation*> Sections(const engine::Scene& scene) {
    const engine::GameObject* stands = scene.Find("Stands");
    return stands ? stands->GetComponentsInChildren<game::UVAnimation>()
                  : std::vector<game::UVAnimation*>{};
}

TEST(Crowd, TheStandsAreSectionsOfOneSheetEachWithItsOwnRhythm) {
    engine::Scene scene(7);
    scene::BuildStadium(scene);
    scene.Start();
    const auto sections = Sections(scene);
    ASSERT_EQ(sections.size(), static_cast<size_t>(scene::look::kCrowdSections));
    std::set<std::pair<float, float>> delays;
    int triangles = 0;
    for (const game::UVAnimation* s : sections) {
        EXPECT_TRUE(s->animateCrowd);
        EXPECT_EQ(s->textureMatrix,
                  engine::Vec2(scene::look::kCrowdColumns, scene::look::kCrowdRows));
        delays.insert({s->minStartDelay, s->maxStartDelay});
        const auto* r = s->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r && r->mesh && r->sharedMaterial);
        EXPECT_TRUE(r->mesh->IsValid());
        EXPECT_GT(r->mesh->triangleCount(), 0);
        triangles += r->mesh->triangleCount();
        // One unit of the stands' texture coordinates is one cell of the sheet.
        EXPECT_EQ(r->sharedMaterial->mainTextureScale,
                  engine::Vec2(1.0f / scene::look::kCrowdColumns, 1.0f / scene::look::kCrowdRows));
    }
    EXPECT_EQ(delays.size(), sections.size());
    // Two tiers of 128 segments, two triangles a segment: every triangle in one section.
    EXPECT_EQ(triangles, 2 * 128 * 2);

    // A few seconds on, the sections show different cells: the crowd is not moving in step.
    for (int i = 0; i < 150; ++i) scene.Step(1.0f / 60);
    std::set<std::pair<float, float>> shown;
    for (const game::UVAnimation* s : sections) {
        const auto* r = s->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r->HasOwnMaterial());
        shown.insert(
            {r->activeMaterial()->mainTextureOffset.x, r->activeMaterial()->mainTextureOffset.y});
    }
    EXPECT_GT(shown.size(), 3u);
}

TEST(Crowd, TheRhythmsFollowTheRunsSeedAndLeaveTheGamesDrawsAlone) {
    auto rhythms = [](std::uint32_t seed) {
        engine::Scene scene(seed);
        scene::BuildStadium(scene);
        std::vector<float> r;
        for (const game::UVAnimation* s : Sections(scene)) r.push_back(s->timeBetweenFrames);
        return std::make_pair(r, scene.random.Range(0, 1 << 30));
    };
    const auto a = rhythms(11), again = rhythms(11), other = rhythms(12);
    EXPECT_EQ(a.first, again.first);
    EXPECT_NE(a.first, other.first);
    // The scene's own source is where a fresh one of the same seed would be.
    engine::Scene plain(11);
    EXPECT_EQ(a.second, plain.random.Range(0, 1 << 30));
}

TEST(Crowd, TheCameraGuardWatchesItsOcclusionEffect) {
    engine::Scene scene(1);
    scene::BuildStadium(scene);
    const engine::GameObject* camera = scene.FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    const auto* guard = camera->GetComponent<game::VisualEnhancemmentManager>();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->ambientEffect, camera->GetComponent<engine::AmbientOcclusionEffect>());
}

// The painted sheet: every cell is the same block of seats (the seat rows and steps line up),
// and every cell differs from every other in the people on them.
TEST(CrowdSheet, CellsAreOneBlockInDifferentPoses) {
    using namespace scene::look;
    engine::Texture sheet("Crowd", 1, 1, false);
    PaintCrowd(sheet);
    ASSERT_EQ(sheet.width, kCrowdColumns * kCrowdCellWidth);
    ASSERT_EQ(sheet.height, kCrowdRows * kCrowdCellHeight);
    auto cellPixel = [&](int cell, int x, int y) {
        const int cx = cell % kCrowdColumns, cy = cell / kCrowdColumns;
        return sheet.GetPixel(cx * kCrowdCellWidth + x, cy * kCrowdCellHeight + y);
    };
    const int cells = kCrowdColumns * kCrowdRows;
    for (int a = 0; a < cells; ++a) {
        for (int b = a + 1; b < cells; ++b) {
            int differ = 0, stepsAlike = 0, steps = 0;
            for (int y = 0; y < kCrowdCellHeight; ++y)
                for (int x = 0; x < kCrowdCellWidth; ++x) {
                    const engine::Color p = cellPixel(a, x, y), q = cellPixel(b, x, y);
                    const bool same =
                        std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.02f;
                    differ += same ? 0 : 1;
                    // The bottom of each row of seats is its concrete step (heads in front hide
                    // some of it).
                    if (y % (kCrowdCellHeight / 4) == 1) {
                        ++steps;
                        stepsAlike += same ? 1 : 0;
                    }
                }
            EXPECT_GT(differ, kCrowdCellWidth * kCrowdCellHeight / 50) << a << " vs " << b;
            EXPECT_GT(stepsAlike, steps * 2 / 3) << a << " vs " << b;
        }
    }
}

}  // namespace
