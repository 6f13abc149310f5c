/*
 * Turns a scene drawn offscreen into the finished picture. init has to succeed first, since it
 * makes the shader and vertex array used at the end. Each frame then runs begin, the caller's
 * drawing and apply, in that order; apply shrinks the scene into two bloom levels and mixes all
 * three pictures in one shader pass.
 */
#include "app/window/post_process.hpp"

#include <glm/common.hpp>

namespace frontend {

namespace {
// Vertex ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so one triangle from (-1,-1) to (3,-1)
// and (-1,3) covers the screen without a vertex buffer.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The weights in blurred sum to 6, so flat areas keep their brightness. A glow of 0.8 adds (0.8 -
// 0.55) * 1.2 = 0.3. In a corner edge reaches 0.625 * 1.6 = 1, which halves the light.
const char* kGradeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloomHalf;
uniform sampler2D uBloomSmall;
uniform vec2 uTexel;   // one texel of the small bloom level
out vec4 fragColor;

vec3 blurred(sampler2D t, vec2 uv, vec2 d) {
    return (texture(t, uv).rgb * 2.0 + texture(t, uv + vec2(d.x, 0)).rgb + texture(t, uv - vec2(d.x, 0)).rgb
            + texture(t, uv + vec2(0, d.y)).rgb + texture(t, uv - vec2(0, d.y)).rgb) / 6.0;
}

void main() {
    vec3 color = texture(uScene, vUv).rgb;
    // Light bloom: what shines brighter than the threshold glows over its surroundings.
    vec3 glow = blurred(uBloomHalf, vUv, uTexel * 0.5) * 0.5 + blurred(uBloomSmall, vUv, uTexel * 1.5) * 0.5;
    color += max(glow - vec3(0.55), vec3(0.0)) * 1.2;
    // Filmic tone mapping (a fit of the ACES curve), slightly exposed up.
    vec3 x = color * 1.15;
    color = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    // Vignette: the corners darken.
    float edge = length((vUv - 0.5) * vec2(1.0, 0.75)) * 1.6;
    color *= mix(1.0, 0.5, smoothstep(0.45, 1.0, edge));
    fragColor = vec4(color, 1.0);
}
)";
} // namespace

PostProcess::~PostProcess() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostProcess::init(std::string& error) {
    if (!grade_.build(kFullScreenVertex, kGradeFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

void PostProcess::begin(glm::ivec2 size) { scene_.bind(size); }

void PostProcess::downsample(const RenderTarget& from, RenderTarget& to, glm::ivec2 size) {
    // Must come before the next line: bind sets both the read and the draw framebuffer, and only
    // reading is then pointed back at the source.
    to.bind(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBlitFramebuffer(0, 0, from.size().x, from.size().y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void PostProcess::apply(GLuint targetFramebuffer, glm::ivec2 size) {
    // Two small copies of the picture are the bloom's blur, almost for free.
    const glm::ivec2 half = glm::max(size / 4, glm::ivec2(1));
    // A 1600x900 scene gives levels of 400x225 and 100x56; the minimum of 1 also keeps uTexel from
    // dividing by zero.
    const glm::ivec2 small = glm::max(size / 16, glm::ivec2(1));
    downsample(scene_, bloomHalf_, half);
    downsample(bloomHalf_, bloomSmall_, small);

    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    grade_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_.texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bloomHalf_.texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, bloomSmall_.texture());
    glUniform1i(grade_.uniform("uScene"), 0);
    glUniform1i(grade_.uniform("uBloomHalf"), 1);
    glUniform1i(grade_.uniform("uBloomSmall"), 2);
    glUniform2f(grade_.uniform("uTexel"), 1.0f / static_cast<float>(small.x), 1.0f / static_cast<float>(small.y));
    // The core profile needs a vertex array bound to draw, even one without attributes.
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace frontend
