#include "app/window/screenshot.hpp"

#include <cstring>
#include <vector>

#include <stb_image_write.h>

namespace frontend {

bool writeFramebufferPng(GLuint framebuffer, glm::ivec2 size, const std::string& path, std::string& error) {
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, a PNG's at the top.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(size.y - 1 - y) * row], row);
    // The picture is opaque: alpha left from blending must not punch holes in the file.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace frontend
