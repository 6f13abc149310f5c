#pragma once
// Saving a picture: reads a framebuffer back and writes it as a PNG file.
#include <string>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace frontend {

/// Writes the colour of `framebuffer` (`size` pixels) to a PNG; false with the reason in `error`.
bool writeFramebufferPng(GLuint framebuffer, glm::ivec2 size, const std::string& path, std::string& error);

} // namespace frontend
