/*
 * Reads the bound framebuffer back as RGBA bytes, top row first, and writes such bytes to a PNG
 * file. A failed read throws through CheckGl, while a failed save is logged and returns false.
 */
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine::gl {

std::vector<unsigned char> ReadPixels(int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
    // Keeps rows exactly width * 4 bytes apart; an alignment of 8 would pad odd widths.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    CheckGl("reading the frame back");
    std::vector<unsigned char> topDown(bottomUp.size());
    // GL returns the bottom row first: with height 3, output row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(row * (height - 1 - y)), row,
                    topDown.begin() + static_cast<long>(row * y));
    return topDown;
}

bool SavePng(const std::string& path, int width, int height,
             const std::vector<unsigned char>& rgba) {
    // The size check comes first because the writer reads width * height * 4 bytes without knowing
    // the buffer's length.
    if (rgba.size() < static_cast<size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Render: cannot write the picture " + path);
        return false;
    }
    return true;
}

}  // namespace engine::gl
