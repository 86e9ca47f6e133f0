/*
 * ReadPixels copies the bound framebuffer into memory and SavePng writes such a buffer to disk;
 * both use four bytes per pixel and tightly packed rows, so the result of one can go straight into
 * the other.
 */
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine::gl {

std::vector<unsigned char> ReadPixels(int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    CheckGl("reading the frame back");
    std::vector<unsigned char> topDown(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(row * (height - 1 - y)), row,
                    topDown.begin() + static_cast<long>(row * y));
    return topDown;
}

namespace {

// A name ending in .jpg or .jpeg asks for a JPEG, which keeps the README's pictures small.
bool WantsJpeg(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    // The cast to unsigned char matters, as tolower is undefined for negative values, which bytes
    // above 0x7F can be.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "jpg" || ext == "jpeg";
}

}  // namespace

bool SavePng(const std::string& path, int width, int height,
             const std::vector<unsigned char>& rgba) {
    constexpr int kJpegQuality = 88;
    // The size test comes first, so a buffer too short for the stated dimensions is never read and
    // no file is begun.
    const bool written =
        rgba.size() >= static_cast<size_t>(width) * height * 4 &&
        (WantsJpeg(path)
             ? stbi_write_jpg(path.c_str(), width, height, 4, rgba.data(), kJpegQuality) != 0
             : stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0);
    if (!written) {
        Log::Error("Render: cannot write the picture " + path);
        return false;
    }
    return true;
}

}  // namespace engine::gl
