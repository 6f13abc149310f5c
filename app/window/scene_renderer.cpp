#include "app/window/scene_renderer.hpp"

#include <string>

#include "engine/mesh_kit.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace frontend {

namespace {
// Light is worked out per vertex: exact for the flat faces of boxes and
// planes, smooth enough on the rounded shapes, and it leaves the software
// rasteriser little to do per pixel. Fog stays per pixel, from the depth.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;   // emission, world tiling
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uFogRange;   // start, end; end <= start: no fog
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uBoxCount;              // boxes of light (rooms lit by their lamps)
uniform vec3 uBoxMin[4], uBoxMax[4], uBoxColor[4];
uniform float uBoxFade[4];
#if LAMPS > 0
uniform int uLampCount;             // the lamps nearest the camera
uniform vec4 uLampPlace[LAMPS];     // position, 1 / range^2
uniform vec3 uLampColor[LAMPS];
#endif
out vec4 vColor;    // ambient and emitted light, in linear light
out vec3 vSun;      // the sun's share, which shadows take away
out vec2 vUv;
out vec3 vShadow;   // the point in the shadow map, 0..1
out float vFog;     // the fog's share: linear in the view depth, so exact per vertex
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale, M * (n / s^2) is the inverse
    // transpose applied to n, without inverting a matrix per vertex.
    mat3 m = mat3(iModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-8))));
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    // Per vertex, like the rest: exact for what lies wholly inside or outside a
    // box. Taken a little out along the normal, so that a room's walls light
    // on the faces turned into the room and stay dark on those turned out.
    vec3 inward = world.xyz + n * 0.5;
    for (int i = 0; i < uBoxCount; ++i) {
        vec3 q = max(uBoxMin[i] - inward, inward - uBoxMax[i]);
        float outside = max(max(q.x, q.y), q.z);
        ambient += uBoxColor[i] * clamp(1.0 - outside / uBoxFade[i], 0.0, 1.0);
    }
#if LAMPS > 0
    // Each lamp lights what faces it, fading smoothly to nothing at its range:
    // the people, trees and benches round it (the ground's pool is its own decal).
    for (int i = 0; i < uLampCount; ++i) {
        vec3 d = uLampPlace[i].xyz - world.xyz;
        float d2 = dot(d, d);
        float fall = max(1.0 - d2 * uLampPlace[i].w, 0.0);
        ambient += uLampColor[i] * (fall * fall * max(dot(n, d), 0.0) * inversesqrt(d2 + 1e-4));
    }
#endif
    vec3 albedo = iColor.rgb * iColor.rgb;
    vColor = vec4(albedo * mix(ambient, vec3(1.0), iParams.x), iColor.a);
    vSun = albedo * uSunColor * diffuse * (1.0 - iParams.x);
    // Walls and floors lay their texture along the surface's main axes.
    vec3 a = abs(n);
    vec2 planar = a.y >= a.x && a.y >= a.z ? world.xz : (a.x >= a.z ? vec2(world.z, -world.y) : vec2(world.x, -world.y));
    vUv = iParams.y > 0.0 ? planar * iParams.y : aUv;
    vec4 sp = uShadowViewProjection * world;
    vShadow = sp.xyz / sp.w * 0.5 + 0.5;
    float depth = dot(world.xyz - uCameraPosition, uCameraForward);
    vFog = uFogRange.y > uFogRange.x ? (depth - uFogRange.x) / (uFogRange.y - uFogRange.x) : 0.0;
    gl_Position = uViewProjection * world;
}
)";

// The shadow map's pass: depth only.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";
const char* kDepthFragment = R"(#version 330 core
void main() {}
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
in vec3 vSun;
in vec2 vUv;
in vec3 vShadow;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
#if SHADOW_TAPS > 0
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
#endif
out vec4 fragColor;
float sunShare() {
    // The map holds floats, which the comparison does not clamp: what lies
    // beyond its far side (a cloud) is taken as on it, and lit.
#if SHADOW_TAPS == 1
    return texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z - 0.0015, 1.0)));
#elif SHADOW_TAPS == 4
    vec3 p = vec3(vShadow.xy, min(vShadow.z - 0.0012, 1.0));
    float o = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, p + vec3(-o, -o, 0.0)) + texture(uShadowMap, p + vec3(o, -o, 0.0)) +
                   texture(uShadowMap, p + vec3(-o, o, 0.0)) + texture(uShadowMap, p + vec3(o, o, 0.0)));
#else
    return 1.0;
#endif
}
// Every colour here is linear (the uniforms are converted once per frame).
void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#else
    const vec4 texel = vec4(1.0);   // a plain colour needs no look-up
#endif
    // Faces the sun does not reach need no look-up in the shadow map.
    vec3 color = vColor.rgb;
    if (vSun.r + vSun.g + vSun.b > 1e-4) color += vSun * sunShare();
    color *= texel.rgb * texel.rgb;
    color = mix(color, uFogColor, clamp(vFog, 0.0, 1.0));
    fragColor = vec4(toScreen(color), vColor.a * texel.a);
}
)";

// The sky: a full-screen triangle at the far plane, shaded by the view
// direction from the fog colour at the horizon up to the sky colour. The
// direction is affine across the screen, so it interpolates exactly.
//
// Below the horizon's band the sky is the horizon's colour alone, which the
// picture is cleared to in the plain pass; there the triangle is clipped to
// where the band may show (uHorizonCut > 0): the depth test of the sky's
// pixels that the shop or the ground cover is most of its cost.
const char* kSkyVertex = R"(#version 330 core
uniform mat3 uViewBasis;   // screen x, screen y and ahead, in world directions
uniform float uHorizonCut; // the kept side's margin below the band; 0: no cut
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vDirection = uViewBasis * vec3(p, 1.0);
    gl_ClipDistance[0] = vDirection.y + uHorizonCut;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
const float kBandLow = -0.05;   // kSkyBandLow
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    fragColor = vec4(toScreen(mix(uHorizonColor, uSkyColor, smoothstep(kBandLow, 0.35, up))), 1.0);
}
)";

/// Where the sky's band begins: below this (the sine of the view's angle
/// above the horizon) the sky is the horizon's colour alone.
constexpr float kSkyBandLow = -0.05f;

/// What each pass compiles in (see SceneRenderer::Pass).
constexpr const char* kPassDefines[] = {"", "#define GRADE\n", "#define GRADE\n#define FINAL\n"};

/// Shadow look-ups per pixel at each quality (off, low, high).
constexpr int kShadowTaps[] = {0, 1, 4};

std::string fragmentSource(const char* body, int pass, int shadows = 0, bool textured = true) {
    return std::string("#version 330 core\n") + kPassDefines[pass] + "#define SHADOW_TAPS " +
           std::to_string(kShadowTaps[shadows]) + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" + kScreenOutput + body;
}

std::string meshVertexSource(int lamps) {
    return "#version 330 core\n#define LAMPS " + std::to_string(lamps) + "\n" + kMeshVertex;
}

/// Fog thickens from this share of the far clip to the far clip itself.
constexpr float kFogStart = 0.3f;

glm::vec3 rgb(const eng::Color& c) { return {c.r, c.g, c.b}; }
/// The sky's colour at the horizon and below: the fog's, or the sky's own without fog.
const eng::Color& horizonColor(const eng::RenderSettings& s) { return s.fog ? s.fogColor : s.skyColor; }
/// A colour as seen on screen in linear light (gamma 2, as in the shaders).
glm::vec3 linear(const glm::vec3& c) { return c * c; }

void set(GLint loc, const glm::vec3& v) { glUniform3fv(loc, 1, glm::value_ptr(v)); }
} // namespace

SceneRenderer::~SceneRenderer() {
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::init(std::string& error) {
    // The variant a first frame needs is built then; the others when asked for.
    for (int pass = 0; pass < kPassCount; ++pass)
        if (!skyShaders_[pass].build(kSkyVertex, fragmentSource(kSkyFragment, pass).c_str(), error)) return false;
    if (!depthShader_.build(kDepthVertex, kDepthFragment, error)) return false;
    if (!meshShader(kPlain, 0, false, true, error)) return false;
    glGenVertexArrays(1, &skyVao_);
    return true;
}

const ShaderProgram* SceneRenderer::meshShader(Pass pass, int shadows, bool lamps, bool textured, std::string& error) {
    ShaderProgram& p = meshShaders_[pass][shadows][lamps][textured];
    const int slots = lamps ? static_cast<int>(kMaxLamps) : 0;
    if (!p.ready() &&
        !p.build(meshVertexSource(slots).c_str(), fragmentSource(kMeshFragment, pass, shadows, textured).c_str(), error))
        return nullptr;
    return &p;
}

SceneRenderer::MeshPrograms SceneRenderer::meshPrograms(Pass pass, int shadows, bool lamps) {
    std::string error;
    MeshPrograms p{meshShader(pass, shadows, lamps, true, error), meshShader(pass, shadows, lamps, false, error)};
    if (!p.textured || !p.plain) p = {meshShader(pass, 0, false, true, error), meshShader(pass, 0, false, false, error)};   // a driver without shadow look-ups still draws
    return p;
}

GpuMesh& SceneRenderer::gpuMesh(const std::shared_ptr<const eng::Mesh>& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.get());
    if (added) it->second = {mesh, std::make_unique<GpuMesh>(*mesh)};
    return *it->second.gpu;
}

void SceneRenderer::draw(const FrameView& view, const eng::RenderSettings& settings, const std::vector<Instance>& particles,
                         GLuint framebuffer, glm::ivec2 size) {
    // The map is drawn anew every frame, or every other frame where the
    // quality allows; in between the last one (and the box it covers) serves.
    // A map that would come out as the last one (the same square, sun and
    // casters: a paused game, a still scene) is kept as it is.
    const ShadowFrame wanted =
        shadowFrameFor(view.camera, view.sun.direction, view.sun.intensity > 0 ? settings.shadows : eng::ShadowQuality::Off);
    const bool due = wanted.resolution != shadow_.resolution || wanted.everyFrame || ++shadowAge_ >= 2;
    if (due && wanted.resolution > 0) {
        const bool sameCasters = gatherCasters(view, wanted) == drawnCasters_;
        const bool same = sameCasters && wanted.resolution == shadow_.resolution && wanted.viewProjection == shadow_.viewProjection;
        if (!same) {
            drawnCasters_.swap(casters_);
            shadow_ = wanted;
            shadowAge_ = 0;
            drawShadowMap();
        }
    } else if (due) {
        shadow_ = wanted;
        shadowAge_ = 0;
        drawnCasters_.clear();
    }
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

const std::vector<SceneRenderer::Casters>& SceneRenderer::gatherCasters(const FrameView& view, const ShadowFrame& frame) {
    // Only what lies in the map's box is drawn into it.
    const ViewFrustum box(frame.viewProjection);
    size_t used = 0;
    for (const Batch& b : view.opaque.list()) {
        if (!b.castShadows || b.instances.empty()) continue;
        if (used == casters_.size()) casters_.emplace_back();
        Casters& c = casters_[used];
        c.mesh = b.mesh;
        c.instances.clear();
        for (const Instance& i : b.instances)
            if (box.touches(i.model)) c.instances.push_back(i);
        if (!c.instances.empty()) ++used;
    }
    casters_.resize(used);
    return casters_;
}

void SceneRenderer::drawShadowMap() {
    shadowMap_.begin(shadow_.resolution);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Only the faces turned away from the sun: half the filling, and lit
    // faces cannot shadow themselves. (The sun's view is right-handed, so a
    // face turned to it winds counter-clockwise: with clockwise fronts, those
    // are the back faces culled here.) The slope-scaled offset does the rest.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depthShader_.use();
    glUniformMatrix4fv(depthShader_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(shadow_.viewProjection));
    for (const Casters& c : drawnCasters_) gpuMesh(c.mesh).draw(c.instances);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawBatches(const Batches& batches, const MeshPrograms& programs) {
    // Plain colours skip the texture's look-up: their own shader variant.
    const ShaderProgram* current = nullptr;
    for (const Batch* b : batches.drawOrder()) {
        const ShaderProgram* p = b->texture ? programs.textured : programs.plain;
        if (p != current) p->use();
        current = p;
        if (b->texture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, textures_.get(b->texture));
        }
        gpuMesh(b->mesh).draw(b->inView());
    }
}

void SceneRenderer::drawPass(Pass pass, const FrameView& view, const eng::RenderSettings& settings,
                             const std::vector<Instance>& particles) {
    pass_ = pass;
    const int shadows = shadow_.resolution == 0 ? 0 : static_cast<int>(settings.shadows);
    const MeshPrograms programs = meshPrograms(pass, shadows, !view.lamps.empty());
    if (!programs.textured || !programs.plain) return;
    // The plain pass shows colours as given: cleared to the horizon's, the
    // sky needs drawing only where its band may show (see drawSky).
    const glm::vec3 clear = rgb(pass == kPlain ? horizonColor(settings) : settings.skyColor);
    glClearColor(clear.r, clear.g, clear.b, 1);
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

    for (const ShaderProgram* p : {programs.plain, programs.textured}) {
        p->use();
        setLighting(*p, view, settings);
    }
    drawBatches(view.opaque, programs);

    drawSky(view, settings);

    // See-through meshes and particles: blended, over the opaque picture.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawBatches(view.transparent, programs);
    programs.plain->use();
    gpuMesh(eng::sharedPrimitive(eng::Shape::Box)).draw(particles);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::setLighting(const ShaderProgram& p, const FrameView& view, const eng::RenderSettings& settings) {
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.camera.viewProjection()));
    glUniformMatrix4fv(p.uniform("uShadowViewProjection"), 1, GL_FALSE, glm::value_ptr(shadow_.viewProjection));
    set(p.uniform("uSunDirection"), view.sun.direction);
    set(p.uniform("uSunColor"), linear(view.sun.color) * view.sun.intensity);
    set(p.uniform("uAmbientSky"), linear(rgb(settings.ambientSky)));
    set(p.uniform("uAmbientEquator"), linear(rgb(settings.ambientEquator)));
    set(p.uniform("uAmbientGround"), linear(rgb(settings.ambientGround)));
    set(p.uniform("uCameraPosition"), view.camera.position);
    set(p.uniform("uCameraForward"), glm::transpose(glm::mat3(view.camera.view))[2]);
    const auto boxes = static_cast<GLint>(std::min(view.lightBoxes.size(), kMaxLightBoxes));
    glUniform1i(p.uniform("uBoxCount"), boxes);
    for (GLint i = 0; i < boxes; ++i) {
        const LightBox& b = view.lightBoxes[static_cast<size_t>(i)];
        const std::string at = "[" + std::to_string(i) + "]";
        set(p.uniform(("uBoxMin" + at).c_str()), b.min);
        set(p.uniform(("uBoxMax" + at).c_str()), b.max);
        set(p.uniform(("uBoxColor" + at).c_str()), linear(b.color));
        glUniform1f(p.uniform(("uBoxFade" + at).c_str()), b.fade);
    }
    const auto lamps = static_cast<GLint>(std::min(view.lamps.size(), kMaxLamps));
    glUniform1i(p.uniform("uLampCount"), lamps);
    for (GLint i = 0; i < lamps; ++i) {
        const LampLight& l = view.lamps[static_cast<size_t>(i)];
        const std::string at = "[" + std::to_string(i) + "]";
        glUniform4f(p.uniform(("uLampPlace" + at).c_str()), l.position.x, l.position.y, l.position.z, 1.0f / (l.range * l.range));
        set(p.uniform(("uLampColor" + at).c_str()), linear(l.color));
    }
    setGrading(p);
    glUniform1i(p.uniform("uTexture"), 1);
    if (shadow_.resolution > 0) {
        glUniform1i(p.uniform("uShadowMap"), 2);
        glUniform1f(p.uniform("uShadowTexel"), 1.0f / static_cast<float>(shadow_.resolution));
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    }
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
    set(sky.uniform("uHorizonColor"), linear(rgb(horizonColor(settings))));
    // A pixel whose direction d has d.y < kSkyBandLow * |d| lies below the
    // band. |d| is largest at a corner of the picture, so keeping
    // d.y >= kSkyBandLow * (that largest |d|) keeps every pixel of the band.
    float cut = 0;
    if (pass_ == kPlain) {
        if (!settings.fog) return;   // the sky is one colour, the clear's
        float longest = 0;
        for (float x : {-1.0f, 1.0f})
            for (float y : {-1.0f, 1.0f}) longest = std::max(longest, glm::length(basis * glm::vec3(x, y, 1)));
        cut = -kSkyBandLow * longest * 1.01f;
        glEnable(GL_CLIP_DISTANCE0);
    }
    glUniform1f(sky.uniform("uHorizonCut"), cut);
    // Only where no mesh was drawn: the triangle sits on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_CLIP_DISTANCE0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace frontend
