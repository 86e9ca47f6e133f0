/*
 * Turns tagged text into styled runs in one pass from left to right. ParseRichText hands
 * StyleState the text between a '<' and the next '>'; if it is accepted, the run collected so far
 * is closed and a new one begins in the style now in force, otherwise the '<' is copied like an
 * ordinary character. StripRichText goes through the same parser, so both agree on what counts as
 * a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a positive number that fits an int: "12px", "0" and "99999999999"
    // are all refused.
    if (err != std::errc() || end != s.data() + s.size() || v <= 0) return std::nullopt;
    return v;
}

std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.empty() || s.front() != '#') return std::nullopt;
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        unsigned v = 0;
        const char* first = s.data() + i * 2;
        const auto [end, err] = std::from_chars(first, first + 2, v, 16);
        // Parsing stops at the first character that is not a hex digit, so "1G" ends one short and
        // is refused.
        if (err != std::errc() || end != first + 2) return std::nullopt;
        parts[i] = static_cast<float>(v) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

// Styles in force, each kind with its own stack so end tags close the latest of their kind.
struct StyleState {
    // Depths rather than flags: after two b tags and one /b the text is still bold.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;

    // Applies a tag's body (between < and >); false, changing nothing, when it is not a tag we
    // understand.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Push(bold);
        if (tag == "i") return Push(italic);
        if (tag == "/b") return Pop(bold);
        if (tag == "/i") return Pop(italic);
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) {
            const auto c = ParseHexColor(tag.substr(6));
            if (c) colors.push_back(*c);
            return c.has_value();
        }
        if (tag.starts_with("size=")) {
            const auto n = ParseInt(tag.substr(5));
            if (n) sizes.push_back(*n);
            return n.has_value();
        }
        return false;
    }
    static bool Push(int& depth) {
        ++depth;
        return true;
    }
    static bool Pop(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    TextRun Style(Color baseColor, int baseSize) const {
        TextRun run;
        run.bold = bold > 0;
        run.italic = italic > 0;
        // The innermost open tag wins; closing it brings back the one around it, or the base
        // value.
        run.color = colors.empty() ? baseColor : colors.back();
        run.size = sizes.empty() ? baseSize : sizes.back();
        return run;
    }
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    StyleState state;
    TextRun current = state.Style(baseColor, baseSize);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A stray '<' before a real tag makes this body run through to that tag's '>', and
            // Apply refuses it. Only the '<' is then copied, so the real tag is still met later.
            const size_t close = text.find('>', i + 1);
            // The run so far keeps the style it was begun in.
            if (close != std::string_view::npos && state.Apply(text.substr(i + 1, close - i - 1))) {
                // Adjacent tags leave no empty run between them. The moved-from run is replaced
                // straight away.
                if (!current.text.empty()) runs.push_back(std::move(current));
                current = state.Style(baseColor, baseSize);
                i = close + 1;
                continue;
            }
        }
        current.text += text[i];
        ++i;
    }
    if (!current.text.empty()) runs.push_back(std::move(current));
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text, Color{}, 1)) out += run.text;
    return out;
}

}  // namespace engine
