#pragma once
// Draws the 3D scene of a FrameView: the sky, every mesh batch lit by the sun
// and the three-colour ambient light, fog towards the camera's far clip, and
// the particles.
//
// The post-processing switch: while a PostProcessVolume is shown the scene is
// drawn twice, first at an eighth of the size, then in full, taking a light
// bloom from that small picture, mapping the light with a filmic curve and
// darkening the corners. Grading inside the scene's own pass, with shaders
// compiled for each kind of pass, keeps it affordable on software GL.
#include <array>
#include <memory>
#include <string>

#include "app/window/frame_view.hpp"
#include "app/window/gl_shader.hpp"
#include "app/window/glow_picture.hpp"
#include "app/window/gpu_mesh.hpp"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool init(std::string& error);
    /// Draws the picture into `framebuffer` (0: the window) of `size` pixels.
    /// `particles` are small boxes drawn blended after the opaque meshes.
    void draw(const FrameView& view, const eng::RenderSettings& settings, const std::vector<Instance>& particles,
              GLuint framebuffer, glm::ivec2 size);

private:
    enum Pass { kPlain, kGlow, kGraded, kPassCount };   ///< no grading; the bloom's small picture; graded
    void drawPass(Pass pass, const FrameView& view, const eng::RenderSettings& settings,
                  const std::vector<Instance>& particles);
    void setLighting(const FrameView& view, const eng::RenderSettings& settings);
    void drawSky(const FrameView& view, const eng::RenderSettings& settings);
    void setGrading(const ShaderProgram& program);

    std::array<ShaderProgram, kPassCount> meshShaders_, skyShaders_;
    std::array<std::unique_ptr<GpuMesh>, kShapeCount> meshes_;
    GLuint skyVao_ = 0;
    Pass pass_ = kPlain;
    glm::ivec2 pictureSize_{1};
    GlowPicture glow_;
};

} // namespace frontend
