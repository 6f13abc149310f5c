/*
 * Fits an orthographic box around the ground near the camera, seen along the sunlight, and keeps
 * the depth texture that is drawn through it. shadowFrameFor works out the matrix and size without
 * touching OpenGL. The resolution it returns is what ShadowMap::begin takes to allocate and clear
 * its target; 0 means there is nothing to draw.
 */
#include "app/window/shadow_map.hpp"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace frontend {

namespace {
struct Level {
    int resolution;
    float reach;
    bool everyFrame;
};
constexpr Level kLevels[] = {{0, 0, true}, {1024, 44, false}, {2048, 70, true}};
constexpr float kDepthRange = 200;   // from the sun's eye, through the scene
} // namespace

// The quality indexes kLevels, so the enum and the table must keep the same order. With the level
// off, a zero sun vector or a sun direction whose y is above -0.05, the default frame with
// resolution 0 comes back.
ShadowFrame shadowFrameFor(const CameraView& camera, const glm::vec3& sunDirection, eng::ShadowQuality quality) {
    ShadowFrame f;
    const Level level = kLevels[static_cast<int>(quality)];
    if (level.resolution == 0 || glm::dot(sunDirection, sunDirection) < 1e-8f || sunDirection.y > -0.05f) return f;
    f.resolution = level.resolution;
    f.reach = level.reach;
    f.everyFrame = level.everyFrame;
    const glm::vec3 dir = glm::normalize(sunDirection);
    glm::vec3 ahead = glm::transpose(glm::mat3(camera.view))[2];
    ahead.y = 0;
    // Looking straight up or down leaves almost nothing after flattening; normalising that could
    // give NaN, so the focus then stays practically at the camera.
    if (glm::dot(ahead, ahead) > 1e-6f) ahead = glm::normalize(ahead);
    // At reach 44 the centre moves 15.4 units from the camera.
    const glm::vec3 focus = camera.position + ahead * (level.reach * 0.35f);
    // A nearly vertical sun is parallel to the y axis, and lookAt needs an up vector that is not.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Right-handed look-at: the map's own space, the sun looking along dir.
    glm::mat4 view = glm::lookAtRH(glm::vec3(0), dir, up);
    // Snap the focus to whole texels of the map in the sun's view.
    const float texel = level.reach / static_cast<float>(level.resolution);
    // The view's eye is the world origin, not the camera, so the texel grid stays put while the
    // camera moves. At reach 44 and resolution 1024 a step is about 0.043 units.
    glm::vec3 inSun = glm::vec3(view * glm::vec4(focus, 1));
    inSun.x = std::floor(inSun.x / texel) * texel;
    inSun.y = std::floor(inSun.y / texel) * texel;
    const float h = level.reach / 2;
    // View space looks down negative z, so -inSun.z is the distance to the focus; the box runs 100
    // units either side of it.
    const glm::mat4 projection =
        glm::orthoRH_NO(inSun.x - h, inSun.x + h, inSun.y - h, inSun.y + h, -inSun.z - kDepthRange / 2, -inSun.z + kDepthRange / 2);
    f.viewProjection = projection * view;
    return f;
}

ShadowMap::~ShadowMap() {
    if (depth_) glDeleteTextures(1, &depth_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

// Leaves its framebuffer and viewport set, so the caller restores its own afterwards. The clear
// obeys the depth mask, which must be on.
void ShadowMap::begin(int resolution) {
    if (resolution != resolution_) {
        if (depth_) glDeleteTextures(1, &depth_);
        if (!fbo_) glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        // Floats: a software rasteriser reads them back without unpacking.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        // Compared in the look-up, filtered over the four nearest texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        const float border[4] = {1, 1, 1, 1};   // beyond the map: lit
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        // There is no colour attachment to write or read.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        resolution_ = resolution;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, resolution, resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace frontend
