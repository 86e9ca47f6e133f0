#include "engine/core/FixedPoint.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

void AppendOneDecimal(std::string& out, float value) {
    // A float has 24 significant bits, so ten times it is exact in a double, and rounding that
    // to an integer (to nearest, halves to even) is the very rounding printf does. Beyond about
    // 1e17 the tenths no longer fit a 64-bit integer; printf is left those.
    const double tenths = static_cast<double>(value) * 10;
    if (!std::isfinite(value) || std::fabs(tenths) >= 9e17) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
        out += text;
        return;
    }
    const auto rounded = static_cast<std::int64_t>(std::nearbyint(tenths));
    std::uint64_t magnitude =
        rounded < 0 ? static_cast<std::uint64_t>(-rounded) : static_cast<std::uint64_t>(rounded);
    // Written backwards from the tenths: digit, point, the whole part, the sign.
    char text[24];
    char* at = text + sizeof text;
    *--at = static_cast<char>('0' + magnitude % 10);
    *--at = '.';
    magnitude /= 10;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (std::signbit(value)) *--at = '-';
    out.append(at, text + sizeof text);
}

}  // namespace engine
