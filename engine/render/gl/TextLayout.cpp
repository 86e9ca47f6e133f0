/*
 * Turns styled text runs into positioned glyph quads in a space where y grows upward. Runs are
 * first flattened into one list of characters, so a word may cross from one style to another. The
 * characters are measured, wrapped into lines, and placed from the top line down according to the
 * anchor. Widths and placement use the same stored advances, so alignment agrees with what is
 * drawn.
 */
#include "engine/render/gl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/FontAtlas.h"

namespace engine::gl {
namespace {

struct Item {
    char32_t cp;
    size_t run;
    float advance = 0;  // including kerning with the previous item of the same run
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float height = 0;
};

struct RunStyle {
    FontAtlas::Face face;
    int pixels;
    FontMetrics metrics;
};

// The share of the spare width that goes to the left of a line: 0 is flush left, 1 flush right.
float AnchorX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

// The share of the spare height that goes below the text, so upper anchors give 1.
float AnchorY(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 0;
        default:
            return 0.5f;
    }
}

}  // namespace

std::vector<PlacedGlyph> LayoutText(const std::vector<TextRun>& runs, const Rect& rect, float scale,
                                    TextAnchor anchor, FontAtlas& atlas) {
    std::vector<RunStyle> styles;
    std::vector<Item> items;
    for (size_t r = 0; r < runs.size(); ++r) {
        const FontAtlas::Face face = runs[r].bold && atlas.HasFace(FontAtlas::kBold)
                                         ? FontAtlas::kBold
                                         : FontAtlas::kRegular;
        // Rounded to whole pixels and never below 1: size 14 at scale 1.5 gives 21.
        const int pixels = std::max(1, static_cast<int>(std::lround(runs[r].size * scale)));
        // Lines are measured glyph by glyph; a run's metrics are read from the face once.
        styles.push_back({face, pixels, atlas.Metrics(face, pixels)});
        for (char32_t cp : DecodeUtf8(runs[r].text)) items.push_back({cp, r});
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.cp == U'\n') continue;
        const RunStyle& st = styles[it.run];
        const Glyph* g = atlas.Get(st.face, st.pixels, it.cp);
        // A character without a glyph takes no room of its own.
        it.advance = g ? g->advance : 0;
        // Kerning pairs hold within one face and size, so none is applied across runs.
        if (i > 0 && items[i - 1].run == it.run)
            it.advance += atlas.Kerning(st.face, st.pixels, items[i - 1].cp, it.cp);
    }

    // Greedy wrapping at spaces; a single word wider than the rectangle stays whole.
    std::vector<Line> lines(1);
    const float maxWidth = rect.size().x;
    size_t i = 0;
    while (i < items.size()) {
        if (items[i].cp == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // Takes one word plus a single following space. A further space becomes a word of its own
        // with no ink.
        size_t end = i;
        float wordWidth = 0;
        while (end < items.size() && items[end].cp != U' ' && items[end].cp != U'\n')
            wordWidth += items[end++].advance;
        if (end < items.size() && items[end].cp == U' ') wordWidth += items[end++].advance;
        Line& line = lines.back();
        float inkWidth = wordWidth;
        if (end > i && items[end - 1].cp == U' ') inkWidth -= items[end - 1].advance;
        // The trailing space is left out of the test. At width 100, a line of 60 takes a word of
        // 40 plus a space of 5, and the space is trimmed later. The half pixel absorbs rounding,
        // and a width of zero or less turns wrapping off.
        if (!line.items.empty() && maxWidth > 0 && line.width + inkWidth > maxWidth + 0.5f)
            lines.emplace_back();
        // Fetched again because emplace_back may have moved the lines, leaving the earlier
        // reference dangling.
        Line& target = lines.back();
        for (size_t k = i; k < end; ++k) {
            target.items.push_back(items[k]);
            target.width += items[k].advance;
        }
        i = end;
    }

    float totalHeight = 0;
    for (Line& line : lines) {
        // Trailing spaces take no room when aligning.
        while (!line.items.empty() && line.items.back().cp == U' ') {
            line.width -= line.items.back().advance;
            line.items.pop_back();
        }
        float ascent = 0, descent = 0, height = 0;
        auto measure = [&](size_t run) {
            const FontMetrics& m = styles[run].metrics;
            ascent = std::max(ascent, m.ascent);
            // Descent is negative below the baseline, so the deepest one is the minimum.
            descent = std::min(descent, m.descent);
            height = std::max(height, m.lineHeight);
        };
        for (const Item& it : line.items) measure(it.run);
        // A blank line borrows the first run's metrics, so it still takes up height.
        if (line.items.empty() && !runs.empty()) measure(0);
        line.ascent = ascent;
        line.descent = descent;
        line.height = height;
        totalHeight += height;
    }

    std::vector<PlacedGlyph> out;
    const float ax = AnchorX(anchor), ay = AnchorY(anchor);
    // The upper edge of the text block. In a rectangle from 0 to 100 with 40 of text, it is 100
    // for upper, 70 for middle and 40 for lower anchors.
    float top = rect.min.y + (rect.size().y - totalHeight) * ay + totalHeight;
    for (const Line& line : lines) {
        // Splits the line's spare height evenly above and below: height 24, ascent 18 and descent
        // -4 leave 1 on each side.
        const float gapAbove = (line.height - (line.ascent - line.descent)) * 0.5f;
        // Whole-pixel baselines and line starts keep glyphs from landing between pixels.
        const float baseline = std::round(top - gapAbove - line.ascent);
        float pen = std::round(rect.min.x + (rect.size().x - line.width) * ax);
        for (const Item& it : line.items) {
            const RunStyle& st = styles[it.run];
            if (const Glyph* g = atlas.Get(st.face, st.pixels, it.cp); g && g->size.x > 0) {
                // The stored advance includes the kerning, so subtracting the glyph's own advance
                // recovers it and shifts this glyph towards or away from the previous one.
                const float kern = it.advance - g->advance;
                const Vec2 at(pen + kern + g->offset.x, baseline + g->offset.y);
                PlacedGlyph p;
                p.screen = Rect{at, at + g->size};
                p.uvMin = g->uvMin;
                p.uvMax = g->uvMax;
                p.color = runs[it.run].color;
                p.italic = runs[it.run].italic;
                p.baseline = baseline;
                out.push_back(p);
            }
            // Runs for glyphs without ink too, so spaces still move the pen.
            pen += it.advance;
        }
        top -= line.height;
    }
    return out;
}

}  // namespace engine::gl
