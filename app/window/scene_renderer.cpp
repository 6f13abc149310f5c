#include "app/window/scene_renderer.hpp"

#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace frontend {

namespace {
// Light is worked out per vertex: exact for the flat faces of boxes and
// planes, smooth enough on the rounded shapes, and it leaves the software
// rasteriser little to do per pixel. Fog stays per pixel, from the depth.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
out vec4 vColor;   // lit, in linear light
out float vDepth;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale, M * (n / s^2) is the inverse
    // transpose applied to n, without inverting a matrix per vertex.
    mat3 m = mat3(iModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-8))));
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vColor = vec4(iColor.rgb * iColor.rgb * (ambient + uSunColor * diffuse), iColor.a);
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
    gl_Position = uViewProjection * world;
}
)";

// Colours are given as seen on screen; light adds up in linear units. Gamma
// 2 (a square, a square root) is close to the screen's and cheap on a
// software rasteriser. While graded, the bloom's small picture adds its glow,
// a filmic curve maps the light and the corners darken, all in this one pass.
const char* kScreenOutput = R"(
#ifdef FINAL
uniform sampler2D uGlowPicture;   // this frame's scene at an eighth of the size
uniform vec2 uPixel;              // one pixel of the picture, in 0..1
#endif
vec3 toScreen(vec3 linear) {
#ifdef FINAL
    vec2 uv = gl_FragCoord.xy * uPixel;
    vec3 g = texture(uGlowPicture, uv).rgb;
    linear += max(g * g - vec3(0.5), vec3(0.0)) * 0.5;   // what shines brightest glows
#endif
#ifdef GRADE
    vec3 x = linear * 1.2;
    linear = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
#endif
#ifdef FINAL
    vec2 d = (uv - 0.5) * vec2(1.0, 0.75);
    float vignette = mix(1.0, 0.4, smoothstep(0.06, 0.4, dot(d, d) * 1.6));
    linear *= vignette * vignette;
#endif
    return sqrt(linear);
}
)";

const char* kMeshFragment = R"(
in vec4 vColor;
in float vDepth;
uniform vec3 uFogColor;
uniform vec2 uFogRange;   // start, end; end <= start: no fog
out vec4 fragColor;
// Every colour here is linear (the uniforms are converted once per frame).
void main() {
    vec3 color = vColor.rgb;
    if (uFogRange.y > uFogRange.x) color = mix(color, uFogColor, clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0));
    fragColor = vec4(toScreen(color), vColor.a);
}
)";

// The sky: a full-screen triangle at the far plane, shaded by the view
// direction from the fog colour at the horizon up to the sky colour. The
// direction is affine across the screen, so it interpolates exactly.
const char* kSkyVertex = R"(#version 330 core
uniform mat3 uViewBasis;   // screen x, screen y and ahead, in world directions
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vDirection = uViewBasis * vec3(p, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    fragColor = vec4(toScreen(mix(uHorizonColor, uSkyColor, smoothstep(-0.05, 0.35, up))), 1.0);
}
)";

/// What each pass compiles in (see SceneRenderer::Pass).
constexpr const char* kPassDefines[] = {"", "#define GRADE\n", "#define GRADE\n#define FINAL\n"};

std::string fragmentSource(const char* body, int pass) {
    return std::string("#version 330 core\n") + kPassDefines[pass] + kScreenOutput + body;
}

/// Fog thickens from this share of the far clip to the far clip itself.
constexpr float kFogStart = 0.3f;

glm::vec3 rgb(const eng::Color& c) { return {c.r, c.g, c.b}; }
/// A colour as seen on screen in linear light (gamma 2, as in the shaders).
glm::vec3 linear(const glm::vec3& c) { return c * c; }

void set(GLint loc, const glm::vec3& v) { glUniform3fv(loc, 1, glm::value_ptr(v)); }
} // namespace

SceneRenderer::~SceneRenderer() {
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::init(std::string& error) {
    for (int pass = 0; pass < kPassCount; ++pass) {
        if (!meshShaders_[pass].build(kMeshVertex, fragmentSource(kMeshFragment, pass).c_str(), error)) return false;
        if (!skyShaders_[pass].build(kSkyVertex, fragmentSource(kSkyFragment, pass).c_str(), error)) return false;
    }
    for (int s = 0; s < kShapeCount; ++s) meshes_[s] = std::make_unique<GpuMesh>(buildMesh(static_cast<eng::Shape>(s)));
    glGenVertexArrays(1, &skyVao_);
    return true;
}

void SceneRenderer::draw(const FrameView& view, const eng::RenderSettings& settings, const std::vector<Instance>& particles,
                         GLuint framebuffer, glm::ivec2 size) {
    if (view.postProcess) {
        // The bloom's small picture first, then the full one that reads it.
        glow_.begin(size);
        drawPass(kGlow, view, settings, particles);
    }
    pictureSize_ = size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    drawPass(view.postProcess ? kGraded : kPlain, view, settings, particles);
}

void SceneRenderer::drawPass(Pass pass, const FrameView& view, const eng::RenderSettings& settings,
                             const std::vector<Instance>& particles) {
    pass_ = pass;
    const glm::vec3 sky = rgb(settings.skyColor);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The meshes wind so that (b - a) x (c - a) points outwards; in the
    // left-handed view that is clockwise on screen for a face seen from outside.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    meshShaders_[pass].use();
    setLighting(view, settings);
    for (int s = 0; s < kShapeCount; ++s) meshes_[s]->draw(view.opaque[s]);

    drawSky(view, settings);

    // See-through meshes and particles: blended, over the opaque picture.
    meshShaders_[pass].use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (int s = 0; s < kShapeCount; ++s) meshes_[s]->draw(view.transparent[s]);
    meshes_[static_cast<int>(eng::Shape::Box)]->draw(particles);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::setLighting(const FrameView& view, const eng::RenderSettings& settings) {
    const ShaderProgram& p = meshShaders_[pass_];
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.camera.viewProjection()));
    set(p.uniform("uSunDirection"), view.sun.direction);
    set(p.uniform("uSunColor"), linear(view.sun.color) * view.sun.intensity);
    set(p.uniform("uAmbientSky"), linear(rgb(settings.ambientSky)));
    set(p.uniform("uAmbientEquator"), linear(rgb(settings.ambientEquator)));
    set(p.uniform("uAmbientGround"), linear(rgb(settings.ambientGround)));
    set(p.uniform("uCameraPosition"), view.camera.position);
    set(p.uniform("uCameraForward"), glm::transpose(glm::mat3(view.camera.view))[2]);
    setGrading(p);
    set(p.uniform("uFogColor"), linear(rgb(settings.fogColor)));
    const float far = view.camera.farClip;
    if (settings.fog) glUniform2f(p.uniform("uFogRange"), far * kFogStart, far);
    else glUniform2f(p.uniform("uFogRange"), 0, 0);
}

void SceneRenderer::setGrading(const ShaderProgram& p) {
    if (pass_ != kGraded) return;
    glUniform2f(p.uniform("uPixel"), 1.0f / static_cast<float>(pictureSize_.x), 1.0f / static_cast<float>(pictureSize_.y));
    glUniform1i(p.uniform("uGlowPicture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glow_.texture());
}

void SceneRenderer::drawSky(const FrameView& view, const eng::RenderSettings& settings) {
    const ShaderProgram& sky = skyShaders_[pass_];
    sky.use();
    // The view's axes in the world, stretched to the edges of the picture.
    const glm::mat3 toWorld = glm::transpose(glm::mat3(view.camera.view));
    const glm::mat3 basis(toWorld[0] / view.camera.projection[0][0], toWorld[1] / view.camera.projection[1][1], toWorld[2]);
    glUniformMatrix3fv(sky.uniform("uViewBasis"), 1, GL_FALSE, glm::value_ptr(basis));
    setGrading(sky);
    set(sky.uniform("uSkyColor"), linear(rgb(settings.skyColor)));
    set(sky.uniform("uHorizonColor"), linear(rgb(settings.fog ? settings.fogColor : settings.skyColor)));
    // Only where no mesh was drawn: the triangle sits on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace frontend
