/*
 * Turns interface elements into coloured triangles in screen pixels and draws them in order, so
 * later ones blend over earlier ones. Draw notes the screen size, which AddQuad needs for dropping
 * unseen quads, then has Build walk the elements and fill the vertex list and its batches. Only
 * when the layout is final are the atlas and vertices uploaded and the batches replayed.
 */
#include "engine/render/gl/UiPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiRect.h"

namespace engine::gl {
namespace {

// Screen pixels per canvas unit for text on this object: the canvas's scale times every
// local scale between the object and its canvas.
float TextScale(const GameObject& go) {
    float s = 1;
    // The return comes before the multiplication, so the canvas's own local scale is left out.
    // Text scaled 0.5 under a panel scaled 2, on a canvas with factor 1.5, gets 1.5.
    for (const Transform* t = &go.transform; t; t = t->parent()) {
        if (const Canvas* c = t->gameObject->GetComponent<Canvas>()) return s * c->scaleFactor();
        s *= std::fabs(t->localScale().y);
    }
    return s;
}

}  // namespace

UiPass::UiPass()
    : plain("interface panels", shaders::kUiVertex, shaders::kUiPlainFragment),
      glyphs("interface text", shaders::kUiVertex, shaders::kUiGlyphFragment),
      pictures("interface pictures", shaders::kUiVertex, shaders::kUiPictureFragment) {
    stream.Layout({{kPosition, 2, offsetof(Vertex, position)},
                   {kUv, 2, offsetof(Vertex, uv)},
                   {kColor, 4, offsetof(Vertex, color)}},
                  "making the interface buffer");
    for (ShaderProgram* p : {&plain, &glyphs, &pictures}) {
        p->Use();
        // A program keeps its uniforms, so once is enough; the 0 must match the texture unit Draw
        // makes active.
        p->Set("uTexture", 0);
    }
}

ShaderProgram& UiPass::ProgramFor(Kind kind) {
    switch (kind) {
        case Kind::Glyph:
            return glyphs;
        case Kind::Picture:
            return pictures;
        case Kind::Plain:
            break;
    }
    return plain;
}

void UiPass::AddQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, const Color& c, GLuint texture,
                     bool glyph, float slant, float baseline) {
    // Faded-out and slid-away widgets cost a software renderer a full blend for nothing.
    if (c.a <= 1.0f / 512 || r.max.x <= 0 || r.max.y <= 0 || r.min.x >= screen.x ||
        r.min.y >= screen.y)
        return;
    // The cache hands out the white texture for an element without a picture, so that name marks a
    // plain panel.
    const Kind kind = glyph ? Kind::Glyph : texture == white ? Kind::Plain : Kind::Picture;
    // Only the last batch may grow, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().kind != kind)
        batches.push_back({texture, kind, vertices.size(), 0});
    const Vec4 color = ToVec4(c);
    // Shears about the baseline: with a slant of 0.2, a corner 10 pixels above it moves 2 to the
    // right, and one below it moves left.
    auto at = [&](float x, float y) { return Vec2(x + (y - baseline) * slant, y); };
    const Vertex v0{at(r.min.x, r.min.y), {uvMin.x, uvMin.y}, color};
    const Vertex v1{at(r.max.x, r.min.y), {uvMax.x, uvMin.y}, color};
    const Vertex v2{at(r.max.x, r.max.y), {uvMax.x, uvMax.y}, color};
    const Vertex v3{at(r.min.x, r.max.y), {uvMin.x, uvMax.y}, color};
    // Drawn without indices, so the two corners on the diagonal are repeated; batch counts are in
    // vertices.
    vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
    batches.back().count += 6;
    ++quads;
}

void UiPass::Build(const Scene& scene, TextureCache& textures) {
    // Draw may call this twice in a frame, so everything starts over. The white name must be read
    // before the first AddQuad, which compares against it.
    vertices.clear();
    batches.clear();
    white = textures.white();
    quads = 0;
    for (GameObject* go : UiDrawOrder(scene)) {
        const UiRect* ui = go->GetComponent<UiRect>();
        if (!ui) continue;
        const Rect rect = ui->ScreenRect();
        if (const Image* image = go->GetComponent<Image>(); image && image->enabled)
            AddQuad(rect, {0, 0}, {1, 1}, image->color, textures.Get(image->sprite), false);
        if (const RawImage* raw = go->GetComponent<RawImage>(); raw && raw->enabled)
            AddQuad(rect, {0, 0}, {1, 1}, raw->color, textures.Get(raw->texture), false);
        const Text* text = go->GetComponent<Text>();
        if (!text || !text->enabled || text->text.empty()) continue;
        // With rich text off, the whole string is one run and any markup shows as typed.
        const std::vector<TextRun> runs =
            text->richText ? ParseRichText(text->text, text->color, text->fontSize)
                           : std::vector<TextRun>{
                                 TextRun{text->text, false, false, text->color, text->fontSize}};
        for (const PlacedGlyph& g : LayoutText(runs, rect, TextScale(*go), text->alignment, atlas))
            AddQuad(g.screen, g.uvMin, g.uvMax, g.color, atlas.texture(), true,
                    g.italic ? 0.2f : 0.0f, g.baseline);
    }
}

void UiPass::Draw(const Scene& scene, int width, int height, TextureCache& textures,
                  bool linearOutput) {
    screen = Vec2(static_cast<float>(width), static_cast<float>(height));
    // Drops a reset left from earlier, so the check after Build tells of that layout alone.
    atlas.TakeReset();
    Build(scene, textures);
    // Glyphs placed before the atlas started over point at stale places: lay out again.
    if (atlas.TakeReset()) Build(scene, textures);
    if (vertices.empty()) return;
    atlas.Upload();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque output stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where weighting by source alpha would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    for (ShaderProgram* p : {&plain, &glyphs, &pictures}) {
        p->Use();
        p->Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
        p->Set("uLinearOutput", linearOutput ? 1 : 0);
    }
    // Leaves the vertex array bound for the draw calls below.
    stream.Upload(vertices);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches) {
        ProgramFor(b.kind).Use();
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::gl
