#pragma once
// Numbers written with one decimal, exactly as printf's "%.1f" writes them, without printf's
// cost: the game writes a few of them to the diagnostic log every frame.
#include <string>

namespace engine {

// Appends `value` with one decimal: the nearest tenth, halves to even, "-0.0" for negative
// values that round to zero, and "nan", "inf" or "-inf" as printf writes those.
void AppendOneDecimal(std::string& out, float value);

}  // namespace engine
