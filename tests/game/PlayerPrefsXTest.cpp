/*
 * Checks the text PlayerPrefsX stores for integer and string arrays, and what it returns and logs
 * when such text is read back. Two tables drive most of it: one puts raw content under a key and
 * reads it, the other writes an array, compares the stored text exactly and then reads it again. A
 * table row names at most one error line, and a row without one must log no error. A separate
 * store that drops its writes covers the case where saving fails without any bad input.
 */
#include "game/My_Scripts/PlayerPrefsX.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// What a key holds before the read: nothing, an integer written by SetInt, or stored text.
struct Absent {};
using Stored = std::variant<Absent, int, std::string>;

// The variant holds one alternative, so at most one of these writes happens. For Absent both
// lookups give null and the key is never created, which the HasKey check in the read test relies
// on.
void Put(engine::PreferenceStore& prefs, const std::string& key, const Stored& stored) {
    if (const int* number = std::get_if<int>(&stored)) prefs.SetInt(key, *number);
    if (const std::string* text = std::get_if<std::string>(&stored)) prefs.SetString(key, *text);
}

// Keeps only error lines, in the order they were logged, so messages of other levels do not affect
// the comparison.
std::vector<std::string> ErrorLines(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines())
        if (line.level == LogLevel::Error) lines.push_back(line.text);
    return lines;
}

// Builds a list rather than a single string so that comparing it with ErrorLines checks the number
// of errors as well as the wording: a second error line fails the test even if the first is right.
std::vector<std::string> Expect(const std::string& errorLine) {
    return errorLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{errorLine};
}

// The type held in expected matters even when the array is empty: Ints{} sends the row to
// GetIntArray, Strings{} to GetStringArray.
struct ReadCase {
    const char* name;
    Stored stored;
    std::variant<Ints, Strings> expected;  // which reader runs, and what it must return
    std::string errorLine;                 // the one error line, or "" for none
};

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const std::string kEAcute = "\xC3\xA9";         // U+00E9, one unit in two UTF-8 bytes
// Two characters of three UTF-8 bytes each, one UTF-16 unit apiece, so six bytes count as a length
// of 2.
const std::string kNihon = "\xE6\x97\xA5\xE6\x9C\xAC";

// In a stored string array the elements follow the first '|' with nothing between them, so their
// lengths must come from the header in front of it. That is why "a|b" survives as an element. Text
// beyond the listed lengths is ignored, but text that falls short loses the whole array: EASYHAR
// has 7 of the 8 characters needed and gives an empty result, not just EASY. A missing separator
// is reported as corruption, while a header of the wrong kind followed by a separator gets the "is
// not a string array" line.
std::vector<ReadCase> ReadCases() {
    // The key is part of the message, so these two names must match the keys that the read test
    // picks for each reader.
    const std::string corruptInt = "Corrupt preference file for targetRuns";
    const std::string corruptString = "Corrupt preference file for targetCategory";
    return {
        // Integer arrays.
        {"IntAbsentIsEmptyAndSilent", Absent{}, Ints{}, ""},
        {"IntEmptyArray", std::string("AQ=="), Ints{}, ""},
        {"IntOneTwo", std::string("AQEAAAACAAAA"), Ints{1, 2}, ""},
        {"IntExtremes", std::string("Af////8AAACA////fw=="), Ints{-1, INT_MIN, INT_MAX}, ""},
        {"IntEmptyValue", std::string(""), Ints{}, corruptInt},
        {"IntPayloadNotFourBytesEach", std::string("AQEA"), Ints{}, corruptInt},
        {"IntWrongMarker", std::string("AwcAAAA="), Ints{}, "targetRuns is not a Int32 array"},
        {"IntMarkerOnlyButString", std::string("Aw=="), Ints{}, "targetRuns is not a Int32 array"},
        {"IntHoldsStringArrayText", std::string("AwQE|EASYHARD"), Ints{}, corruptInt},
        {"IntBase64BadLength", std::string("AQ="), Ints{}, corruptInt},
        {"IntBase64PaddingInside", std::string("AQ==AQ=="), Ints{}, corruptInt},
        {"IntBase64TooMuchPadding", std::string("A==="), Ints{}, corruptInt},
        {"IntBase64LineBreak", std::string("AQEAAAAC\nAAAA"), Ints{}, corruptInt},
        {"IntKeyHoldsPlainInteger", 7, Ints{}, corruptInt},

        // String arrays.
        {"StringAbsentIsEmptyAndSilent", Absent{}, Strings{}, ""},
        {"StringEmptyArray", std::string("Aw==|"), Strings{}, ""},
        {"StringEasyHard", std::string("AwQE|EASYHARD"), Strings{"EASY", "HARD"}, ""},
        {"StringStatuses", std::string("AwAGAw==|PlayedWon"), Strings{"", "Played", "Won"}, ""},
        {"StringAllEmpty", std::string("AwAAAA==|"), Strings{"", "", ""}, ""},
        {"StringHoldsSeparator", std::string("AwME|a|bcdef"), Strings{"a|b", "cdef"}, ""},
        {"StringTrailingTextIgnored", std::string("AwQE|EASYHARDMEDIUM"), Strings{"EASY", "HARD"},
         ""},
        {"StringNonAsciiCountsUtf16Units", std::string("AwECAg==|") + kEAcute + kEmoji + kNihon,
         Strings{kEAcute, kEmoji, kNihon}, ""},
        {"StringHoldsIntArrayText", std::string("AQ=="), Strings{}, corruptString},
        {"StringSeparatorTooEarly", std::string("Aw|EASY"), Strings{}, corruptString},
        {"StringWrongMarker", std::string("AQ==|"), Strings{},
         "targetCategory is not a string array"},
        {"StringLastElementCutShort", std::string("AwQE|EASYHAR"), Strings{}, corruptString},
        {"StringHeaderNotBase64", std::string("A!==|x"), Strings{}, corruptString},
        {"StringLengthEndsInsideSurrogatePair", std::string("AwE=|") + kEmoji, Strings{},
         corruptString},
        {"StringElementNotUtf8", std::string("AwE=|\xFF"), Strings{}, corruptString},
        {"StringKeyHoldsPlainInteger", 3, Strings{}, corruptString},
    };
}

class PlayerPrefsXRead : public ::testing::TestWithParam<ReadCase> {};

// Runs one row: stores the raw content, calls the reader chosen by the type of the expected value,
// then checks the result, the errors and that the store is unchanged.
TEST_P(PlayerPrefsXRead, ReturnsArrayOrEmptyWithItsErrorLine) {
    const ReadCase& c = GetParam();
    auto prefs = engine::MakeMemoryStore();
    const bool ints = std::holds_alternative<Ints>(c.expected);
    const std::string key = ints ? "targetRuns" : "targetCategory";
    Put(*prefs, key, c.stored);
    // Taken through the same call as the later comparison, so it also serves rows where the key is
    // absent or holds an integer.
    const std::string before = prefs->GetString(key);

    LogCapture capture;
    // The googletest macros are built to sit in an if/else without braces, so the else still pairs
    // with this if.
    if (ints)
        EXPECT_EQ(PlayerPrefsX::GetIntArray(*prefs, key), std::get<Ints>(c.expected));
    else
        EXPECT_EQ(PlayerPrefsX::GetStringArray(*prefs, key), std::get<Strings>(c.expected));
    EXPECT_EQ(ErrorLines(capture), Expect(c.errorLine));
    // Reading never repairs or clears a value; the next write replaces it.
    EXPECT_EQ(prefs->GetString(key), before);
    // A read must not create the key either: it exists afterwards only if the row stored
    // something.
    EXPECT_EQ(prefs->HasKey(key), !std::holds_alternative<Absent>(c.stored));
}

// Case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerPrefsXRead, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The elements are optional so that a row can hold a missing entry, which is different from an
// empty string: the first is refused, the second is stored with length 0.
struct WriteCase {
    const char* name;
    std::variant<Ints, std::vector<std::optional<std::string>>> array;
    std::optional<std::string> storedText;  // nullopt: refused, the old value stays
    std::string errorLine;
};

// Returns an array with one element, not one element for each repeat. Repeat(kEmoji, 127, "x") is
// a single string of 127 * 2 + 1 = 255 UTF-16 units.
std::vector<std::optional<std::string>> Repeat(const std::string& unit, int times,
                                               const std::string& tail = "") {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return {text + tail};
}

// The length limit is tested from both sides and in UTF-16 units: 127 emoji plus one letter make
// 255 and are stored, 128 emoji make 256 and are refused. Refusal covers the whole array, so a
// good element such as EASY is not saved when a later one is bad. When several elements are bad
// only the first is reported, as the row with a missing entry before a 300-character string shows.
std::vector<WriteCase> WriteCases() {
    using Opt = std::vector<std::optional<std::string>>;
    const std::string tooLong = "Strings cannot be longer than 255 characters when setting key";
    return {
        {"IntEmpty", Ints{}, "AQ==", ""},
        {"IntOneTwo", Ints{1, 2}, "AQEAAAACAAAA", ""},
        {"IntExtremes", Ints{-1, INT_MIN, INT_MAX}, "Af////8AAACA////fw==", ""},
        {"StringEmpty", Opt{}, "Aw==|", ""},
        {"StringEasyHard", Opt{"EASY", "HARD"}, "AwQE|EASYHARD", ""},
        {"StringStatuses", Opt{"", "Played", "Won"}, "AwAGAw==|PlayedWon", ""},
        {"StringAllEmpty", Opt{"", "", ""}, "AwAAAA==|", ""},
        {"StringHoldsSeparator", Opt{"a|b", "cdef"}, "AwME|a|bcdef", ""},
        {"StringNonAscii", Opt{kEAcute, kEmoji, kNihon}, "AwECAg==|" + kEAcute + kEmoji + kNihon,
         ""},
        {"String255Units", Repeat("x", 255), "A/8=|" + std::string(255, 'x'), ""},
        {"String256UnitsRefused", Repeat("x", 256), std::nullopt, tooLong},
        // 128 two-byte characters are 256 bytes but only 128 units.
        {"StringLengthIsUnitsNotBytes", Repeat(kEAcute, 128), "A4A=|" + *Repeat(kEAcute, 128)[0],
         ""},
        {"StringSurrogatePairsCountTwice", Repeat(kEmoji, 127, "x"),
         "A/8=|" + *Repeat(kEmoji, 127, "x")[0], ""},
        {"String128PairsRefused", Repeat(kEmoji, 128), std::nullopt, tooLong},
        {"StringMissingEntryRefused", Opt{"EASY", std::nullopt, "HARD"}, std::nullopt,
         "Can't save null entries in the string array when setting key"},
        {"StringNotUtf8Refused", Opt{"EASY", "\xC3"}, std::nullopt,
         "Strings must be valid UTF-8 when setting key"},
        {"StringFirstBadElementStopsTheWalk", Opt{std::nullopt, std::string(300, 'x')},
         std::nullopt, "Can't save null entries in the string array when setting key"},
    };
}

class PlayerPrefsXWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlayerPrefsXWrite, StoresExactTextAndReadsBack) {
    const WriteCase& c = GetParam();
    auto prefs = engine::MakeMemoryStore();
    const std::string key = "key";
    const std::string previous = "AwQE|EASYHARD";
    // Something must already be there, so that a refused write can be seen to leave the old value
    // alone.
    prefs->SetString(key, previous);

    LogCapture capture;
    bool stored = false;
    if (const Ints* ints = std::get_if<Ints>(&c.array)) {
        stored = PlayerPrefsX::SetIntArray(*prefs, key, *ints);
    } else {
        const auto& strings = std::get<std::vector<std::optional<std::string>>>(c.array);
        stored = PlayerPrefsX::SetStringArray(*prefs, key, strings);
    }
    EXPECT_EQ(ErrorLines(capture), Expect(c.errorLine));
    EXPECT_EQ(stored, c.storedText.has_value());
    EXPECT_EQ(prefs->GetString(key), c.storedText.value_or(previous));
    // A refused row has no new value to read back.
    if (!c.storedText) return;

    // Starts a fresh log, so the final check concerns the read alone. That check is stricter than
    // ErrorLines: no line of any level is allowed.
    capture.Clear();
    if (const Ints* ints = std::get_if<Ints>(&c.array)) {
        EXPECT_EQ(PlayerPrefsX::GetIntArray(*prefs, key), *ints);
    } else {
        Strings expected;
        // Unwraps the optionals because the reader returns plain strings. The row with a missing
        // entry is a refused one and has already returned, so each element here has a value.
        for (const auto& element : std::get<std::vector<std::optional<std::string>>>(c.array))
            expected.push_back(*element);
        EXPECT_EQ(PlayerPrefsX::GetStringArray(*prefs, key), expected);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerPrefsXWrite, ::testing::ValuesIn(WriteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected text is the same as in the StringStatuses row, so both ways of passing the array
// must produce one format.
TEST(PlayerPrefsX, PlainStringVectorWriterMatchesTheNullableOne) {
    auto prefs = engine::MakeMemoryStore();
    EXPECT_TRUE(PlayerPrefsX::SetStringArray(*prefs, "challengesStatus", {"", "Played", "Won"}));
    EXPECT_EQ(prefs->GetString("challengesStatus"), "AwAGAw==|PlayedWon");
}

// Stands in for a store whose disk has gone away: writes do not take.
class RefusingStore : public engine::PreferenceStore {
  public:
    bool HasKey(const std::string& key) const override { return inner->HasKey(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        return inner->GetInt(key, defaultValue);
    }
    // The three write methods do nothing and report nothing, so a caller can notice the loss only
    // through other calls, such as CommitWrites or a read of the key.
    void SetInt(const std::string&, int) override {}
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return inner->GetString(key, defaultValue);
    }
    void SetString(const std::string&, const std::string&) override {}
    void DeleteKey(const std::string&) override {}
    engine::AsideCopy CopyAside(const std::string&) override { return {false, "", "gone"}; }
    void BeginWrites() override {}
    bool CommitWrites() override { return false; }
    void RollbackWrites() override {}

  private:
    // Starts empty and stays empty, since no write is passed on: HasKey is false for every key and
    // reads give the caller's default.
    std::unique_ptr<engine::PreferenceStore> inner = engine::MakeMemoryStore();
};

// The input is valid, so no error line is due; the false return is the only sign that the array
// was not saved.
TEST(PlayerPrefsX, WriteThatDoesNotTakeReturnsFalseSilently) {
    RefusingStore prefs;
    LogCapture capture;
    EXPECT_FALSE(PlayerPrefsX::SetIntArray(prefs, "targetRuns", {40, 50}));
    EXPECT_FALSE(PlayerPrefsX::SetStringArray(prefs, "targetCategory", {"EASY"}));
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace game
