#include "app/window/scene_renderer.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace frontend {

namespace {
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale, M * (n / s^2) is the inverse
    // transpose applied to n, without inverting a matrix per vertex.
    mat3 m = mat3(iModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;   // start, end; end <= start: no fog
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 color = vColor.rgb * (ambient + uSunColor * diffuse);
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, vColor.a);
}
)";

// The sky: a full-screen triangle at the far plane, shaded by the view
// direction from the fog colour at the horizon up to the sky colour.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    fragColor = vec4(mix(uHorizonColor, uSkyColor, smoothstep(-0.05, 0.35, up)), 1.0);
}
)";

/// Fog thickens from this share of the far clip to the far clip itself.
constexpr float kFogStart = 0.3f;

glm::vec3 rgb(const eng::Color& c) { return {c.r, c.g, c.b}; }

void set(GLint loc, const glm::vec3& v) { glUniform3fv(loc, 1, glm::value_ptr(v)); }
} // namespace

SceneRenderer::~SceneRenderer() {
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::init(std::string& error) {
    if (!meshShader_.build(kMeshVertex, kMeshFragment, error)) return false;
    if (!skyShader_.build(kSkyVertex, kSkyFragment, error)) return false;
    for (int s = 0; s < kShapeCount; ++s) meshes_[s] = std::make_unique<GpuMesh>(buildMesh(static_cast<eng::Shape>(s)));
    glGenVertexArrays(1, &skyVao_);
    return true;
}

void SceneRenderer::draw(const FrameView& view, const eng::RenderSettings& settings, const std::vector<Instance>& particles) {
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

    meshShader_.use();
    setLighting(view, settings);
    for (int s = 0; s < kShapeCount; ++s) meshes_[s]->draw(view.opaque[s]);

    drawSky(view, settings);

    // See-through meshes and particles: blended, over the opaque picture.
    meshShader_.use();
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
    const ShaderProgram& p = meshShader_;
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.camera.viewProjection()));
    set(p.uniform("uSunDirection"), view.sun.direction);
    set(p.uniform("uSunColor"), view.sun.color);
    set(p.uniform("uAmbientSky"), rgb(settings.ambientSky));
    set(p.uniform("uAmbientEquator"), rgb(settings.ambientEquator));
    set(p.uniform("uAmbientGround"), rgb(settings.ambientGround));
    set(p.uniform("uCameraPosition"), view.camera.position);
    set(p.uniform("uFogColor"), rgb(settings.fogColor));
    const float far = view.camera.farClip;
    if (settings.fog) glUniform2f(p.uniform("uFogRange"), far * kFogStart, far);
    else glUniform2f(p.uniform("uFogRange"), 0, 0);
}

void SceneRenderer::drawSky(const FrameView& view, const eng::RenderSettings& settings) {
    skyShader_.use();
    const glm::mat4 inv = glm::inverse(view.camera.viewProjection());
    glUniformMatrix4fv(skyShader_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inv));
    set(skyShader_.uniform("uSkyColor"), rgb(settings.skyColor));
    set(skyShader_.uniform("uHorizonColor"), rgb(settings.fog ? settings.fogColor : settings.skyColor));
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
