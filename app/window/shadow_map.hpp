#pragma once
// The sun's shadow map: the depth of what casts shadows, seen from the sun
// over a square of ground around where the camera looks. Quality low is a
// smaller map over a nearer square, drawn every other frame, with one
// filtered look-up per pixel; high is a larger map over a wider square, drawn
// every frame, with four.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <epoxy/gl.h>

#include "app/window/frame_view.hpp"

namespace frontend {

struct ShadowFrame {
    glm::mat4 viewProjection{1};   ///< world to the map's clip space
    int resolution = 0;            ///< 0: no shadows
    float reach = 0;               ///< side of the covered square, world units
    bool everyFrame = true;        ///< false: drawn every other frame, the cheaper way
};

/// Where the map looks for a camera and sun at a quality: its square sits
/// ahead of the camera and moves in whole texels, so shadows do not shimmer.
ShadowFrame shadowFrameFor(const CameraView& camera, const glm::vec3& sunDirection, eng::ShadowQuality quality);

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Binds the map's framebuffer at `resolution` (allocating on change), cleared.
    void begin(int resolution);
    GLuint texture() const { return depth_; }

private:
    GLuint fbo_ = 0, depth_ = 0;
    int resolution_ = 0;
};

} // namespace frontend
