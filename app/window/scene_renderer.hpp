#pragma once
// Draws the 3D scene of a FrameView: the sun's shadow map, the sky, every
// mesh batch (textured, tinted, some shining by themselves) lit by the sun and
// the three-colour ambient light, fog towards the camera's far clip, and the
// particles.
//
// The post-processing switch: while a PostProcessVolume is shown the scene is
// drawn twice, first at an eighth of the size, then in full, taking a light
// bloom from that small picture, mapping the light with a filmic curve and
// darkening the corners. Grading inside the scene's own pass, with shaders
// compiled for each kind of pass, keeps it affordable on software GL.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/window/frame_view.hpp"
#include "app/window/gl_shader.hpp"
#include "app/window/glow_picture.hpp"
#include "app/window/gpu_mesh.hpp"
#include "app/window/gpu_texture.hpp"
#include "app/window/shadow_map.hpp"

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
    static constexpr int kShadowLevels = 3;            ///< off, low, high
    void drawPass(Pass pass, const FrameView& view, const eng::RenderSettings& settings,
                  const std::vector<Instance>& particles);
    /// One mesh's instances that lie in the shadow map's box.
    struct Casters {
        std::shared_ptr<const eng::Mesh> mesh;
        std::vector<Instance> instances;
        bool operator==(const Casters& o) const {   // the same depths: the same meshes where they were
            return mesh == o.mesh && std::equal(instances.begin(), instances.end(), o.instances.begin(), o.instances.end(),
                                                [](const Instance& a, const Instance& b) { return a.model == b.model; });
        }
    };
    /// The casters of a map drawn for `frame`, into casters_.
    const std::vector<Casters>& gatherCasters(const FrameView& view, const ShadowFrame& frame);
    void drawShadowMap();
    struct MeshPrograms {
        const ShaderProgram* textured;
        const ShaderProgram* plain;   ///< for untextured batches: no texture look-up
    };
    void drawBatches(const Batches& batches, const MeshPrograms& programs);
    void setLighting(const ShaderProgram& program, const FrameView& view, const eng::RenderSettings& settings);
    void drawSky(const FrameView& view, const eng::RenderSettings& settings);
    void setGrading(const ShaderProgram& program);
    /// The mesh shader for a pass, a shadow quality, with or without lamps and a texture.
    const ShaderProgram* meshShader(Pass pass, int shadows, bool lamps, bool textured, std::string& error);
    MeshPrograms meshPrograms(Pass pass, int shadows, bool lamps);
    GpuMesh& gpuMesh(const std::shared_ptr<const eng::Mesh>& mesh);

    struct MeshEntry {
        std::shared_ptr<const eng::Mesh> source;   // held, so the address stays its own
        std::unique_ptr<GpuMesh> gpu;
    };
    std::array<std::array<std::array<std::array<ShaderProgram, 2>, 2>, kShadowLevels>, kPassCount> meshShaders_;
    std::array<ShaderProgram, kPassCount> skyShaders_;
    ShaderProgram depthShader_;
    std::unordered_map<const eng::Mesh*, MeshEntry> meshes_;
    TextureCache textures_;
    ShadowMap shadowMap_;
    ShadowFrame shadow_;   ///< the map as last drawn
    int shadowAge_ = 0;    ///< frames since then
    std::vector<Casters> casters_;        ///< scratch: this frame's casters
    std::vector<Casters> drawnCasters_;   ///< those the map was last drawn from
    GLuint skyVao_ = 0;
    Pass pass_ = kPlain;
    glm::ivec2 pictureSize_{1};
    GlowPicture glow_;
};

} // namespace frontend
