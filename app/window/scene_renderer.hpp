#pragma once
// Draws the 3D scene of a FrameView: the sky, every mesh batch lit by the sun
// and the three-colour ambient light, fog towards the camera's far clip, and
// the particles, into whatever framebuffer is bound.
#include <array>
#include <memory>
#include <string>

#include "app/window/frame_view.hpp"
#include "app/window/gl_shader.hpp"
#include "app/window/gpu_mesh.hpp"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool init(std::string& error);
    /// `particles` are small boxes drawn blended after the opaque meshes.
    void draw(const FrameView& view, const eng::RenderSettings& settings, const std::vector<Instance>& particles);

private:
    void setLighting(const FrameView& view, const eng::RenderSettings& settings);
    void drawSky(const FrameView& view, const eng::RenderSettings& settings);

    ShaderProgram meshShader_, skyShader_;
    std::array<std::unique_ptr<GpuMesh>, kShapeCount> meshes_;
    GLuint skyVao_ = 0;
};

} // namespace frontend
