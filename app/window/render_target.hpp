#pragma once
// An offscreen picture: a framebuffer with a colour texture and, if asked, a
// depth buffer. Used for the graded scene, the bloom levels and screenshots.
#include <glm/vec2.hpp>
#include <epoxy/gl.h>

namespace frontend {

class RenderTarget {
public:
    /// `colorFormat`: GL_RGBA8 or GL_RGBA16F.
    RenderTarget(GLenum colorFormat, bool depth) : format_(colorFormat), depth_(depth) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes the target `size` pixels (re-allocating only on change) and binds it.
    void bind(glm::ivec2 size);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return color_; }
    glm::ivec2 size() const { return size_; }

private:
    void release();
    GLenum format_;
    bool depth_;
    GLuint fbo_ = 0, color_ = 0, depthBuffer_ = 0;
    glm::ivec2 size_{0};
};

} // namespace frontend
