/*
 * Turns integer and string arrays into single text values and back, so that a store of plain
 * strings can hold them. Writers build a byte block whose first byte is the type marker and encode
 * it as Base64; string arrays append their text after a "|". Readers reverse this, checking the
 * encoding, the marker and the lengths before they return anything. String lengths are counted in
 * UTF-16 units while the text itself is UTF-8, so both directions walk the text through
 * NextCodePointUnits and must agree on its count.
 */
#include "game/My_Scripts/PlayerPrefsX.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A character's position is its 6-bit value, from A as 0 to / as 63. Encoding indexes this table
// and decoding searches it, so its order is part of the stored format.
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each length is stored in a single header byte, which cannot hold more than this.
constexpr std::size_t kMaxStringUnits = 255;

const char* ArrayTypeName(ArrayType type) {
    switch (type) {
        case ArrayType::Float:
            return "Float";
        case ArrayType::Int32:
            return "Int32";
        case ArrayType::Bool:
            return "Bool";
        case ArrayType::String:
            return "String";
        case ArrayType::Vector2:
            return "Vector2";
        case ArrayType::Vector3:
            return "Vector3";
        case ArrayType::Quaternion:
            return "Quaternion";
        case ArrayType::Color:
            return "Color";
    }
    return "";
}

void LogCorrupt(const std::string& key) {
    engine::Log::Error("Corrupt preference file for " + key);
}

std::string Base64Encode(const Bytes& bytes) {
    std::string text;
    // Rounds up to whole groups of three bytes: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Packs up to three bytes into 24 bits and cuts them into four 6-bit digits. A final group
    // with missing bytes has zero bits in their place and "=" for the unused digits: the single
    // byte 1 becomes digits 0 and 16, hence "AQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (left > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += left > 1 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kBase64Alphabet[group & 63] : '=';
    }
    return text;
}

// Returns -1 for any character outside the alphabet. That includes "=", which is how padding in
// the wrong place gets rejected.
int Base64Digit(char c) {
    const std::size_t at = kBase64Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Strict standard Base64: whole groups of four, padding only at the very end. Anything else
// was not written by the game, so it is a damaged value rather than something to guess at.
std::optional<Bytes> Base64Decode(std::string_view text) {
    // Empty text passes this test and decodes to no bytes, so callers also check for an empty
    // result before reading the marker.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // Padding is recognised only in the last group. For "A===" it is taken as 2, and the
        // remaining "=" in second place then fails as a digit.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4 - static_cast<std::size_t>(padding); ++j) {
            const int digit = Base64Digit(text[i + j]);
            if (digit < 0) return std::nullopt;
            group |= static_cast<std::uint32_t>(digit) << (18 - 6 * j);
        }
        // Two padding characters leave one byte in the group, one leaves two, and none leaves
        // three.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

// Reads one UTF-8 code point at text[at], advancing at; returns its UTF-16 length (1 or 2), or
// 0 for bytes that are not well-formed UTF-8 (overlong forms and surrogates included).
int NextCodePointUnits(std::string_view text, std::size_t& at) {
    // The caller must make sure that at is inside the text. It moves only on success, so a failed
    // call leaves it on the offending character.
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
        ++at;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        point = lead & 0x07;
    } else {
        // Continuation bytes (0x80 to 0xBF), 0xC0, 0xC1 and anything above 0xF4 cannot begin a
        // well-formed character.
        return 0;
    }
    // Needs the lead byte and all its continuation bytes within the text; without this the loop
    // below could read past the end.
    if (text.size() - at <= static_cast<std::size_t>(extra)) return 0;
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 * 64 + 41 =
        // 0xE9.
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by the number of continuation bytes: the smallest value that needs that many. 0xE0
    // 0x80 0x80 decodes to 0, below 0x800, and is refused as overlong.
    constexpr std::array<std::uint32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[static_cast<std::size_t>(extra)] || point > 0x10FFFF ||
        (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    at += static_cast<std::size_t>(extra) + 1;
    // Points from 0x10000 up take a surrogate pair in UTF-16, so a four-byte character counts as 2
    // units.
    return point >= 0x10000 ? 2 : 1;
}

// The length of text in UTF-16 code units, the unit the stored lengths count in.
std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const int n = NextCodePointUnits(text, at);
        if (n == 0) return std::nullopt;
        units += static_cast<std::size_t>(n);
    }
    return units;
}

// Takes the next element of units UTF-16 units from text at cursor. Fails when the text runs
// out, is not UTF-8, or the length would end inside a surrogate pair.
std::optional<std::string> TakeUnits(std::string_view text, std::size_t& cursor,
                                     std::size_t units) {
    const std::size_t start = cursor;
    std::size_t taken = 0;
    // A length of 0 skips the loop and yields an empty string without moving the cursor, even at
    // the end of the text.
    while (taken < units) {
        if (cursor >= text.size()) return std::nullopt;
        const int n = NextCodePointUnits(text, cursor);
        if (n == 0) return std::nullopt;
        taken += static_cast<std::size_t>(n);
    }
    // A two-unit character can overshoot: with 1 unit asked for, taken becomes 2 and the element
    // is refused.
    if (taken != units) return std::nullopt;
    return std::string(text.substr(start, cursor - start));
}

// Both public writers walk the elements through this; a null entry is a missing element.
bool StoreStrings(engine::PreferenceStore& prefs, const std::string& key,
                  const std::vector<const std::string*>& elements) {
    Bytes header(elements.size() + 1);
    header[0] = static_cast<std::uint8_t>(ArrayType::String);
    std::string joined;
    // Every element is checked before the store is touched, so one bad entry leaves the value
    // already under the key as it was.
    for (std::size_t k = 0; k < elements.size(); ++k) {
        if (!elements[k]) {
            engine::Log::Error("Can't save null entries in the string array when setting " + key);
            return false;
        }
        const std::optional<std::size_t> units = Utf16Length(*elements[k]);
        if (!units) {
            // Its length in UTF-16 units cannot be written, and a wrong one would spoil the
            // whole array on the next read.
            engine::Log::Error("Strings must be valid UTF-8 when setting " + key);
            return false;
        }
        if (*units > kMaxStringUnits) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " + key);
            return false;
        }
        header[k + 1] = static_cast<std::uint8_t>(*units);
        // No separator goes between elements, since the header lengths mark the boundaries. An
        // element may even contain "|", because reading splits at the first one, which comes right
        // after the header.
        joined += *elements[k];
    }
    // An empty array still has its marker byte and is stored as "Aw==|", which keeps it distinct
    // from an absent key.
    const std::string value = Base64Encode(header) + "|" + joined;
    prefs.SetString(key, value);
    // The store reports no failures itself; a write that did not take leaves another value.
    return prefs.GetString(key) == value;
}

}  // namespace

bool PlayerPrefsX::SetIntArray(engine::PreferenceStore& prefs, const std::string& key,
                               const std::vector<int>& intArray) {
    Bytes bytes(intArray.size() * 4 + 1);
    bytes[0] = static_cast<std::uint8_t>(ArrayType::Int32);
    for (std::size_t k = 0; k < intArray.size(); ++k) {
        // The unsigned copy makes the shifts work on the plain bit pattern, negative numbers
        // included: 258 is written as bytes 2, 1, 0, 0 and -1 as four bytes of 255.
        const auto bits = static_cast<std::uint32_t>(intArray[k]);
        for (std::size_t b = 0; b < 4; ++b)
            bytes[1 + 4 * k + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    const std::string value = Base64Encode(bytes);
    prefs.SetString(key, value);
    // Success is judged by reading the value back and comparing it.
    return prefs.GetString(key) == value;
}

std::vector<int> PlayerPrefsX::GetIntArray(engine::PreferenceStore& prefs, const std::string& key) {
    // An absent key is an ordinary case and returns empty without an error line.
    if (!prefs.HasKey(key)) return {};
    const std::optional<Bytes> bytes = Base64Decode(prefs.GetString(key));
    // One marker byte plus whole groups of four must remain: 1 byte is a valid empty array, 9
    // bytes hold two integers, and 6 bytes count as corrupt.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*bytes)[0] != static_cast<std::uint8_t>(ArrayType::Int32)) {
        engine::Log::Error(key + " is not a " + ArrayTypeName(ArrayType::Int32) + " array");
        return {};
    }
    std::vector<int> values((bytes->size() - 1) / 4);
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::uint32_t bits = 0;
        for (std::size_t b = 0; b < 4; ++b)
            bits |= std::uint32_t{(*bytes)[1 + 4 * k + b]} << (8 * b);
        values[k] = static_cast<int>(bits);
    }
    return values;
}

bool PlayerPrefsX::SetStringArray(engine::PreferenceStore& prefs, const std::string& key,
                                  const std::vector<std::string>& stringArray) {
    std::vector<const std::string*> elements;
    elements.reserve(stringArray.size());
    // Only pointers are collected, to avoid copying the strings; they stay valid because the
    // caller's array outlives this call.
    for (const std::string& element : stringArray) elements.push_back(&element);
    return StoreStrings(prefs, key, elements);
}

bool PlayerPrefsX::SetStringArray(engine::PreferenceStore& prefs, const std::string& key,
                                  std::span<const std::optional<std::string>> stringArray) {
    std::vector<const std::string*> elements;
    elements.reserve(stringArray.size());
    // A missing entry becomes a null pointer, which StoreStrings logs and refuses.
    for (const auto& element : stringArray) elements.push_back(element ? &*element : nullptr);
    return StoreStrings(prefs, key, elements);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(engine::PreferenceStore& prefs,
                                                      const std::string& key) {
    if (!prefs.HasKey(key)) return {};
    const std::string value = prefs.GetString(key);
    // The header is at least one Base64 group, and Base64 never holds a "|".
    const std::size_t separator = value.find('|');
    if (separator == std::string::npos || separator < 4) {
        LogCorrupt(key);
        return {};
    }
    // Only the part before the separator is Base64; the text after it is read as it stands.
    const std::optional<Bytes> header = Base64Decode(std::string_view(value).substr(0, separator));
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*header)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        engine::Log::Error(key + " is not a string array");
        return {};
    }
    std::vector<std::string> values;
    values.reserve(header->size() - 1);
    std::size_t cursor = separator + 1;
    for (std::size_t k = 1; k < header->size(); ++k) {
        // The cursor carries on from one element to the next and counts from the start of the
        // whole value. If any element fails, those already read are discarded too, so callers
        // never get a partial array.
        std::optional<std::string> element = TakeUnits(value, cursor, (*header)[k]);
        if (!element) {
            LogCorrupt(key);
            return {};
        }
        values.push_back(std::move(*element));
    }
    return values;
}

}  // namespace game
