#pragma once
// The bloom's small picture for the post-processing switch: the scene drawn
// at an eighth of the size, read back softly by the full picture's pass.
#include <glm/common.hpp>

#include "app/window/render_target.hpp"

namespace frontend {

class GlowPicture {
public:
    static constexpr int kShrink = 8;

    /// Binds the small picture for a full picture of `size`; draw the scene next.
    void begin(glm::ivec2 size) { target_.bind(glm::max(size / kShrink, glm::ivec2(1))); }
    GLuint texture() const { return target_.texture(); }

private:
    RenderTarget target_{GL_RGBA8, true};
};

} // namespace frontend
