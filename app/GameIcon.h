#pragma once
#include <string>
#include <vector>

namespace app {

// The game's icon, painted in code so any size is as sharp as the others: a red ball before
// three stumps and their bails on a pitch, on a disc of grass, the corners clear.
// RGBA pixels, top row first, `size` x `size`.
std::vector<unsigned char> PaintIcon(int size);

// Paints the icon and writes it as a PNG file; false (and an error logged) when it cannot.
bool WriteIcon(const std::string& path, int size);

}  // namespace app
