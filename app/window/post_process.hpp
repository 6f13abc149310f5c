#pragma once
// The post-processing switch: while a PostProcessVolume is shown the scene is
// drawn into a high-range picture and graded into the target with a light
// bloom, filmic tone mapping and a vignette.
#include <string>

#include "app/window/gl_shader.hpp"
#include "app/window/render_target.hpp"

namespace frontend {

class PostProcess {
public:
    PostProcess() = default;
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    bool init(std::string& error);
    /// Binds the high-range picture the scene is drawn into.
    void begin(glm::ivec2 size);
    /// Grades that picture into `targetFramebuffer` (0: the window).
    void apply(GLuint targetFramebuffer, glm::ivec2 size);

private:
    void downsample(const RenderTarget& from, RenderTarget& to, glm::ivec2 size);

    ShaderProgram grade_;
    RenderTarget scene_{GL_RGBA16F, true};
    RenderTarget bloomHalf_{GL_RGBA16F, false}, bloomSmall_{GL_RGBA16F, false};
    GLuint vao_ = 0;
};

} // namespace frontend
