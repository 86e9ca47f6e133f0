#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "GlFixture.h"
#include "TestWorld.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/SceneView.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vec3;

TEST_F(GlTest, RedBallSitsOnGreenGrassUnderTheSky) {
    TestWorld world;
    world.Ground();
    world.Ball();
    world.Settle();
    const Picture p = Draw(world.scene);
    // The camera looks at the ball: it fills the middle of the picture.
    EXPECT_GT(p.Share(154, 83, 166, 95, IsRed), 0.9f);
    // Grass below it, sky above the horizon.
    EXPECT_GT(p.Share(0, 150, 319, 179, IsGreen), 0.9f);
    const Vec3 sky = p.Mean(0, 0, 319, 10);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 0.6f);
    // Nothing red away from the ball.
    EXPECT_LT(p.Share(0, 0, 100, 179, IsRed), 0.01f);
    if (HasFailure()) p.Save("ball-on-grass");
}

// The ground where the sun throws a caster's shadow, drawn with the caster placed by place and
// casting or not. The sun shines down and towards +z, turned 30 degrees to +x: the shadow lies
// beyond the caster and a little to the right, where this ground point is.
struct ShadowPictures {
    Picture lit, shaded;
    Vec3 noShadow, shadow;  // the ground's mean colour at the point in each
};
template <class DrawScene, class Place>
ShadowPictures DrawWithAndWithoutShadow(DrawScene draw, Place place) {
    const Vec3 inShadow(0.45f, 0, 0.8f);
    Vec3 spot;
    auto picture = [&](bool casts) {
        TestWorld world({0, 8, -0.5f}, {0, 0, 0});
        world.Ground();
        place(world, casts);
        world.Settle();
        spot = engine::Camera::Main(world.scene)->WorldToScreenPoint(inShadow);
        return draw(world.scene);
    };
    ShadowPictures p{picture(false), picture(true), {}, {}};
    const int x = static_cast<int>(spot.x), y = 180 - static_cast<int>(spot.y);
    p.noShadow = p.lit.Mean(x - 2, y - 2, x + 2, y + 2);
    p.shadow = p.shaded.Mean(x - 2, y - 2, x + 2, y + 2);
    return p;
}

TEST_F(GlTest, TheBallThrowsItsShadowOnTheGrassAwayFromTheSun) {
    const ShadowPictures p = DrawWithAndWithoutShadow(
        [this](const engine::Scene& scene) { return Draw(scene); },
        [](TestWorld& world, bool casts) { world.Ball().castShadows = casts; });
    EXPECT_TRUE(IsGreen(p.noShadow));
    EXPECT_LT(p.shadow.g, 0.75f * p.noShadow.g);
    // In front of the ball the grass is the same either way.
    EXPECT_NEAR(p.shaded.Mean(20, 150, 120, 175).g, p.lit.Mean(20, 150, 120, 175).g, 0.02f);
    if (HasFailure()) {
        p.shaded.Save("shadow");
    }
}

// The shadow map keeps only the faces towards the sun: a card facing the sun must still cast,
// and so must its mirror image, whose faces wind the other way.
TEST_F(GlTest, ACardFacingTheSunCastsItsShadowMirroredOrNot) {
    for (const float mirror : {1.0f, -1.0f}) {
        const ShadowPictures p = DrawWithAndWithoutShadow(
            [this](const engine::Scene& scene) { return Draw(scene); },
            [mirror](TestWorld& world, bool casts) {
                scene::look::MeshBuilder card;
                card.Grid({1.2f, 1.2f}, 1, 1, {1, 1});
                auto& r = world.Add("Card", world.MeshOf(card, "card"),
                                    world.MaterialOf("card", {0.8f, 0.8f, 0.8f, 1}), {0, 0.6f, 0});
                r.transform().SetLocalScale(Vec3(mirror, 1, 1));
                r.castShadows = casts;
            });
        EXPECT_TRUE(IsGreen(p.noShadow)) << mirror;
        EXPECT_LT(p.shadow.g, 0.75f * p.noShadow.g) << mirror;
        if (HasFailure()) p.shaded.Save("card-shadow");
    }
}

// A caster out of the camera's sight still throws its shadow into the view: a ball high above
// and behind a camera looking down shades the ground in the picture.
TEST_F(GlTest, ACasterOutOfSightStillThrowsItsShadowIntoTheView) {
    const ShadowPictures p = DrawWithAndWithoutShadow(
        [this](const engine::Scene& scene) { return Draw(scene); },
        [](TestWorld& world, bool casts) {
            // Up the sunlight from the shaded point to 12 m, above the camera at 8 m.
            const engine::Light* sun = world.scene.Find("Sun")->GetComponent<engine::Light>();
            const Vec3 d = sun->direction();
            world.Ball(Vec3(0.45f, 0, 0.8f) + d * (12 / d.y), 0.5f).castShadows = casts;
        });
    EXPECT_TRUE(IsGreen(p.noShadow));
    EXPECT_LT(p.shadow.g, 0.75f * p.noShadow.g);
    EXPECT_EQ(p.shaded.Share(0, 0, 319, 179, IsRed), 0.0f);
    if (HasFailure()) p.shaded.Save("shadow-from-out-of-sight");
}

// The shadow pass leaves out only casters whose shadows cannot reach a lit surface in the
// view. The camera stands 2 m up at the origin looking along +z; the ground is the lowest lit
// surface; the sun shines down at 45 degrees.
TEST(ShadowCasters, OnlyThoseWhoseShadowCannotReachTheViewAreLeftOut) {
    engine::gl::SceneView view;
    view.viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) *
                          glm::lookAt(Vec3(0, 2, 0), Vec3(0, 2, 1), Vec3(0, 1, 0));
    view.lowestLit = 0;
    const Vec3 forward = glm::normalize(Vec3(0, -1, 1)), backward = glm::normalize(Vec3(0, -1, -1));
    struct Case {
        const char* name;
        Vec3 sun;
        Vec3 at;
        float radius;
        bool mayShow;
    };
    const Case cases[] = {
        {"in sight", forward, {0, 1, 10}, 0.5f, true},
        {"behind, shadow thrown into the view", forward, {0, 6, -4}, 0.5f, true},
        {"behind, shadow thrown away", backward, {0, 6, -4}, 0.5f, false},
        {"far to the side, shadow thrown along it", forward, {-60, 1, 10}, 0.5f, false},
        {"under the lowest lit surface", forward, {0, -3, 10}, 0.5f, false},
        {"behind, under a low sun", glm::normalize(Vec3(0, -0.02f, 1)), {0, 1, -4}, 0.5f, true},
    };
    for (const Case& c : cases) {
        view.sunDirection = c.sun;
        engine::gl::DrawItem caster;
        caster.centre = c.at;
        caster.radius = c.radius;
        EXPECT_EQ(engine::gl::ShadowMayShow(view, caster, 0.1f), c.mayShow) << c.name;
    }
    // Just out of sight to the side by less than the map's reach around a point, the shadow's
    // filtered edge may still show.
    view.sunDirection = backward;
    engine::gl::DrawItem edge;
    edge.radius = 0.5f;
    const float halfWidth = std::tan(glm::radians(30.0f)) * 16.0f / 9.0f;
    edge.centre = Vec3(10 * halfWidth + 0.5f / std::cos(std::atan(halfWidth)) + 0.05f, 0.6f, 10);
    EXPECT_FALSE(engine::gl::ShadowMayShow(view, edge, 0.0f));
    EXPECT_TRUE(engine::gl::ShadowMayShow(view, edge, 0.2f));
}

// A renderer with a stand-in casts the stand-in's shadow and still shows its own mesh: a small
// box that casts with a large card's shape shades the ground where only the card reaches.
TEST_F(GlTest, AShadowStandInCastsInPlaceOfTheMesh) {
    Picture view;
    const ShadowPictures p = DrawWithAndWithoutShadow(
        [&](const engine::Scene& scene) { return view = Draw(scene); },
        [](TestWorld& world, bool standIn) {
            scene::look::MeshBuilder box, card;
            box.Box({0.1f, 0.1f, 0.1f});
            card.Grid({1.2f, 1.2f}, 1, 1, {1, 1});
            auto& r = world.Add("Box", world.MeshOf(box, "box"),
                                world.MaterialOf("box", {0.8f, 0.1f, 0.1f, 1}), {0, 0.6f, 0});
            if (standIn) r.shadowMesh = &world.MeshOf(card, "card");
        });
    EXPECT_TRUE(IsGreen(p.noShadow));
    EXPECT_LT(p.shadow.g, 0.75f * p.noShadow.g);
    // The view shows the box, not the card.
    EXPECT_LT(view.Share(0, 0, 319, 179, IsRed), 0.02f);
    EXPECT_GT(view.Share(0, 0, 319, 179, IsRed), 0.0f);
    if (HasFailure()) p.shaded.Save("stand-in-shadow");
}

// Colours are written as the eye sees them: an unlit mid grey comes out as mid grey, not the
// darker or lighter value a wrong gamma would give.
TEST_F(GlTest, UnlitColoursComeOutAsWritten) {
    TestWorld world({0, 0, -3}, {0, 0, 0});
    scene::look::MeshBuilder quad;
    quad.Box({4, 4, 0.1f});
    for (const float grey : {0.2f, 0.5f, 0.8f}) {
        auto& m = world.MaterialOf("grey", {grey, grey, grey, 1}, engine::Shading::Unlit);
        auto& r = world.Add("Card", world.MeshOf(quad, "card"), m);
        world.Settle();
        const Picture p = Draw(world.scene);
        EXPECT_NEAR(p.Mean(150, 80, 170, 100).r, grey, 0.02f) << grey;
        r.gameObject().SetActive(false);
    }
}

// With the effect on, the view is darkened in place from a copy of the output's depth; without,
// it is drawn as it is. Both must show the same colours where nothing is occluded.
TEST_F(GlTest, TheDirectAndTheCompositedPathsAgree) {
    TestWorld world;
    world.Ground();
    world.Ball();
    world.occlusion->intensity = 0;
    world.Settle();
    const Picture direct = Draw(world.scene);
    world.occlusion->enabled = true;
    const Picture composited = Draw(world.scene);
    ASSERT_TRUE(renderer().stats().ambientOcclusion);
    double worst = 0;
    for (size_t i = 0; i < direct.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<double>(direct.rgba[i]) - composited.rgba[i]));
    EXPECT_LE(worst, 3);
}

// An output whose depth cannot be copied (here it has none) takes the other way, through an
// offscreen target and a composite, and shows the same darkened picture.
TEST_F(GlTest, AnOutputWithoutADepthToCopyIsDarkenedThroughTheComposite) {
    TestWorld world({2.5f, 2.5f, -4}, {0, 0.3f, 0});
    world.GreyBoxOnGround();
    world.occlusion->enabled = true;
    world.Settle();
    const Picture inPlace = Draw(world.scene);
    ASSERT_TRUE(renderer().stats().ambientOcclusion);

    constexpr int kWidth = 320, kHeight = 180;
    const engine::gl::TextureName colour = engine::gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, colour.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    const engine::gl::Framebuffer output = engine::gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, output.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.get(), 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    // A renderer of its own: once a copy fails, a renderer keeps to the composite.
    engine::gl::GlRenderer composited;
    composited.Render(world.scene, kWidth, kHeight, output.get());
    EXPECT_TRUE(composited.stats().ambientOcclusion);
    glBindFramebuffer(GL_FRAMEBUFFER, output.get());
    const Picture other{kWidth, kHeight, engine::gl::ReadPixels(kWidth, kHeight)};
    double worst = 0;
    for (size_t i = 0; i < inPlace.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<double>(inPlace.rgba[i]) - other.rgba[i]));
    EXPECT_LE(worst, 3);
    if (HasFailure()) {
        inPlace.Save("ao-in-place");
        other.Save("ao-composited");
    }
}

// Warming the driver up draws a scene of its own and leaves nothing of it behind.
TEST_F(GlTest, WarmingUpLeavesTheNextFrameAsItWouldBe) {
    TestWorld world;
    world.Ground();
    world.Ball();
    world.Settle();
    const Picture before = Draw(world.scene);
    engine::gl::OffscreenImage image(320, 180);
    renderer().WarmUp(320, 180, image.framebuffer());
    EXPECT_EQ(Draw(world.scene).DifferenceFrom(before), 0.0);
}

TEST_F(GlTest, TextureOffsetAndTilingMoveThePicture) {
    TestWorld world({0, 0, -3}, {0, 0, 0});
    auto& tex = world.scene.System<engine::AssetStore>().Add<engine::Texture>("halves", 2, 1);
    tex.SetPixel(0, 0, Color{1, 0, 0, 1});
    tex.SetPixel(1, 0, Color{0, 0, 1, 1});
    tex.filter = engine::TextureFilter::Nearest;
    auto& r = world.Card("Card", tex);
    const engine::Material& m = *r.sharedMaterial;
    world.Settle();
    const Picture plain = Draw(world.scene);
    const Vec3 left = plain.Mean(120, 85, 130, 95), right = plain.Mean(190, 85, 200, 95);
    ASSERT_TRUE(IsRed(left) || IsRed(right));
    EXPECT_NE(IsRed(left), IsRed(right));
    // Half a texture of offset swaps the halves; the renderer's own copy does it, not the
    // shared material.
    r.material().mainTextureOffset = {0.5f, 0};
    const Picture shifted = Draw(world.scene);
    EXPECT_EQ(IsRed(shifted.Mean(120, 85, 130, 95)), IsRed(right));
    EXPECT_EQ(m.mainTextureOffset, engine::Vec2(0, 0));
    // Tiling twice shows both colours within each half.
    r.material().mainTextureOffset = {0, 0};
    r.material().mainTextureScale = {2, 1};
    const Picture tiled = Draw(world.scene);
    EXPECT_NE(IsRed(tiled.Mean(76, 85, 80, 95)), IsRed(tiled.Mean(118, 85, 122, 95)));
}

// A red painting marked to give its pixels up once uploaded, and a blue picture that keeps them.
struct PaintingAndKept {
    engine::Texture& painting;
    engine::Texture& kept;
};
PaintingAndKept AddPaintingAndKept(engine::AssetStore& store) {
    auto& painting = store.Add<engine::Texture>("painting", 4, 4);
    painting.Fill(Color{1, 0, 0, 1});
    painting.releaseAfterUpload = true;
    auto& kept = store.Add<engine::Texture>("kept", 4, 4);
    kept.Fill(Color{0, 0, 1, 1});
    return {painting, kept};
}

// A painting nothing reads back lives on in the renderer's copy alone, also after the renderer
// was handed another scene; a texture not marked so keeps its pixels.
TEST_F(GlTest, APaintingThatGaveUpItsPixelsIsStillDrawnAndRepaintsWhenWritten) {
    TestWorld world({0, 0, -3}, {0, 0, 0});
    auto& store = world.scene.System<engine::AssetStore>();
    auto [painting, kept] = AddPaintingAndKept(store);
    world.Card("Left", painting, -2, 0);
    world.Card("Right", kept, 0, 2);
    world.Settle();

    // Before anything is drawn there is no copy to keep, so nothing is given up.
    renderer().ReleaseUploadedPixels(store);
    EXPECT_TRUE(painting.HasPixels());
    const Picture first = Draw(world.scene);
    renderer().ReleaseUploadedPixels(store);
    EXPECT_FALSE(painting.HasPixels());
    EXPECT_TRUE(kept.HasPixels());
    EXPECT_EQ(Draw(world.scene).DifferenceFrom(first), 0.0);

    // Another scene drawn between two frames of this one clears what could be made again.
    TestWorld other;
    other.Ground();
    other.Settle();
    Draw(other.scene);
    EXPECT_EQ(Draw(world.scene).DifferenceFrom(first), 0.0);

    painting.Fill(Color{0, 1, 0, 1});
    const Picture repainted = Draw(world.scene);
    const Vec3 l = repainted.Mean(110, 85, 130, 95), r = repainted.Mean(190, 85, 210, 95);
    EXPECT_TRUE((IsGreen(l) && !IsGreen(r)) || (IsGreen(r) && !IsGreen(l)));
    EXPECT_GT(repainted.DifferenceFrom(first), 0.0);
}

// Before the first frame the paintings go up one by one, each freed as its copy is made.
TEST_F(GlTest, PaintingsUploadedBeforeTheFirstFrameAreDrawnFromTheirCopies) {
    TestWorld world({0, 0, -3}, {0, 0, 0});
    auto& store = world.scene.System<engine::AssetStore>();
    auto [painting, kept] = AddPaintingAndKept(store);
    world.Card("Card", painting);
    world.Settle();
    renderer().UploadPaintings(store);
    EXPECT_FALSE(painting.HasPixels());
    EXPECT_TRUE(kept.HasPixels());
    EXPECT_TRUE(IsRed(Draw(world.scene).Mean(150, 80, 170, 100)));
}

// A picture painted on demand is painted once, when first drawn, and kept by the renderer alone.
TEST_F(GlTest, APictureOnDemandIsPaintedOnceWhenFirstDrawn) {
    TestWorld world({0, 0, -3}, {0, 0, 0});
    auto& store = world.scene.System<engine::AssetStore>();
    auto& onDemand = store.Add<engine::Texture>("onDemand", 4, 4, false);
    int paintings = 0;
    onDemand.paintOnDemand = [&paintings] {
        ++paintings;
        engine::Texture red("red", 4, 4);
        red.Fill(Color{1, 0, 0, 1});
        return red.pixels;
    };
    auto& cardRenderer = world.Card("Card", onDemand);
    cardRenderer.enabled = false;
    world.Settle();
    Draw(world.scene);
    EXPECT_EQ(paintings, 0);
    cardRenderer.enabled = true;
    EXPECT_TRUE(IsRed(Draw(world.scene).Mean(150, 80, 170, 100)));
    EXPECT_TRUE(IsRed(Draw(world.scene).Mean(150, 80, 170, 100)));
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(onDemand.HasPixels());
    // Handed another scene, the renderer forgets what it can paint again: a picture on demand
    // of a scene made later may stand at the same address.
    TestWorld other;
    other.Settle();
    Draw(other.scene);
    EXPECT_TRUE(IsRed(Draw(world.scene).Mean(150, 80, 170, 100)));
    EXPECT_EQ(paintings, 2);
}

TEST_F(GlTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
    TestWorld world;
    world.Ground();
    auto& ball = world.Ball();
    world.Settle();
    ball.enabled = false;
    EXPECT_LT(Draw(world.scene).Share(154, 83, 166, 95, IsRed), 0.05f);
    ball.enabled = true;
    ball.gameObject().SetActive(false);
    EXPECT_LT(Draw(world.scene).Share(154, 83, 166, 95, IsRed), 0.05f);
    ball.gameObject().SetActive(true);
    EXPECT_GT(Draw(world.scene).Share(154, 83, 166, 95, IsRed), 0.9f);
}

TEST_F(GlTest, BlendedSurfacesShowWhatIsBehindThem) {
    TestWorld world;
    world.Ground();
    world.Ball();
    scene::look::MeshBuilder pane;
    pane.Box({3, 3, 0.05f});
    auto& glass = world.MaterialOf("glass", {1, 1, 1, 0.5f}, engine::Shading::Unlit);
    glass.transparent = true;
    world.Add("Pane", world.MeshOf(pane, "pane"), glass, {0, 0.6f, -2});
    world.Settle();
    const Vec3 c = Draw(world.scene).Mean(156, 85, 164, 93);
    // Half white over the red ball: pink, neither red nor white.
    EXPECT_GT(c.r, 0.7f);
    EXPECT_GT(c.g, 0.35f);
    EXPECT_LT(c.g, 0.85f);
}

// A box standing on the ground: with the effect on, the ground darkens where it meets the
// box and stays as it was in the open; switched off (as the frame-rate guard does), the pass
// is skipped and the picture is the plain one again.
TEST_F(GlTest, AmbientOcclusionDarkensCreasesOnlyWhileEnabled) {
    TestWorld world({2.5f, 2.5f, -4}, {0, 0.3f, 0});
    world.GreyBoxOnGround();
    world.Settle();
    const engine::Camera& cam = *engine::Camera::Main(world.scene);
    auto grey = [&](const Picture& p, Vec3 at) {
        const Vec3 s = cam.WorldToScreenPoint(at);
        const int x = static_cast<int>(s.x), y = 180 - static_cast<int>(s.y);
        return p.Mean(x - 1, y - 1, x + 1, y + 1).g;
    };
    const Vec3 crease(-0.3f, 0, -0.56f), open(-3, 0, 4);
    const Picture off = Draw(world.scene);
    EXPECT_FALSE(renderer().stats().ambientOcclusion);
    world.occlusion->enabled = true;
    const Picture on = Draw(world.scene);
    EXPECT_TRUE(renderer().stats().ambientOcclusion);
    EXPECT_LT(grey(on, crease), 0.9f * grey(off, crease));
    EXPECT_NEAR(grey(on, open), grey(off, open), 0.02f);
    world.occlusion->enabled = false;
    const Picture again = Draw(world.scene);
    EXPECT_FALSE(renderer().stats().ambientOcclusion);
    EXPECT_EQ(again.DifferenceFrom(off), 0.0);
    if (HasFailure()) {
        off.Save("ao-off");
        on.Save("ao-on");
    }
}

TEST_F(GlTest, WithoutACameraOnlyTheBackgroundIsClearedAndNothingFails) {
    engine::Scene scene;
    scene.Start();
    scene.Step(1.0f / 60);
    const Picture p = Draw(scene);
    EXPECT_LT(p.Mean(0, 0, 319, 179).r, 0.05f);
}

}  // namespace
}  // namespace window_test
