#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"

namespace game {

// The byte that tags a stored array with its element type. The numbers are part of saved
// progress and never change.
enum class ArrayType : unsigned char {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7,
};

// Stores whole arrays as one text value of the preference store. Integer arrays are the Base64
// of a marker byte 1 and each element as 4 bytes, least significant first ("AQEAAAACAAAA" is
// 1, 2). String arrays are the Base64 of a marker byte 3 and one length byte per element, then
// "|", then the elements back to back ("AwQE|EASYHARD"). Lengths count UTF-16 code units.
// Malformed values read as empty arrays with one line on the error log.
class PlayerPrefsX {
  public:
    // Stores intArray under key; true when the store took the value.
    static bool SetIntArray(engine::PreferenceStore& prefs, const std::string& key,
                            const std::vector<int>& intArray);
    // The array under key; empty when the key is absent or its value is malformed.
    static std::vector<int> GetIntArray(engine::PreferenceStore& prefs, const std::string& key);

    // Stores stringArray under key; false, storing nothing, when an element is longer than 255
    // UTF-16 units or is not valid UTF-8.
    static bool SetStringArray(engine::PreferenceStore& prefs, const std::string& key,
                               const std::vector<std::string>& stringArray);
    // The same for arrays that may have missing entries: one missing entry refuses the array.
    static bool SetStringArray(engine::PreferenceStore& prefs, const std::string& key,
                               std::span<const std::optional<std::string>> stringArray);
    // The array under key; empty when the key is absent or its value is malformed.
    static std::vector<std::string> GetStringArray(engine::PreferenceStore& prefs,
                                                   const std::string& key);
};

}  // namespace game
