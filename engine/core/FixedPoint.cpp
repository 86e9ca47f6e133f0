#include "engine/core/FixedPoint.h"

#include <charconv>

namespace engine {

void AppendOneDecimal(std::string& out, float value) {
    // to_chars with a precision writes what printf writes for it, from the float's exact value,
    // without printf's locale and format parsing. The widest float needs 39 digits before the
    // point.
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    out.append(text, written.ptr);
}

}  // namespace engine
