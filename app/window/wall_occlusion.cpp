#include "app/window/wall_occlusion.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace frontend {

namespace {
/// The faces kept: enough for a room's walls, few enough to test every instance against.
constexpr size_t kMaxFaces = 12;
/// A face covering less of the view than this (its area over its squared distance) hides too little to test.
constexpr float kLeastCover = 0.02f;
/// Kept inside the outline (world units), against rounding at its edges.
constexpr float kEdge = 0.01f;
} // namespace

WallOcclusion::WallOcclusion(const glm::vec3& eye, const glm::vec3& ahead, float nearClip, float farClip)
    : eye_(eye), ahead_(ahead), near_(nearClip), far_(farClip) {}

void WallOcclusion::offer(const glm::mat4& model) {
    const glm::vec3 centre(model[3]);
    const glm::vec3 half[3] = {glm::vec3(model[0]) * 0.5f, glm::vec3(model[1]) * 0.5f, glm::vec3(model[2]) * 0.5f};
    // The face turned most to the camera among those it stands in front of.
    Face best{};
    best.cover = 0;
    for (int i = 0; i < 3; ++i) {
        const float len2 = glm::dot(half[i], half[i]);
        if (len2 < 1e-8f) return;   // flat: a plane hides only what its own face does
        const float side = glm::dot(eye_ - centre, half[i]);
        if (std::abs(side) <= len2) continue;   // the camera is not beyond this pair of faces
        const glm::vec3 out = half[i] * (side > 0 ? 1.0f : -1.0f);
        const glm::vec3& a = half[(i + 1) % 3];
        const glm::vec3& b = half[(i + 2) % 3];
        const float la = glm::length(a), lb = glm::length(b);
        // Shrunk a little at its edges; a face thinner than that hides nothing.
        const float sa = la - kEdge, sb = lb - kEdge;
        if (sa <= 0 || sb <= 0) continue;
        const glm::vec3 c = centre + out;
        const glm::vec3 toEye = eye_ - c;
        const float d2 = glm::dot(toEye, toEye);
        const glm::vec3 normal = out / std::sqrt(len2);
        const float cover = 4 * la * lb * glm::dot(normal, toEye) / (d2 * std::sqrt(d2));
        if (cover > best.cover)
            best = {c, normal, a * (sa / la) / (sa * sa), b * (sb / lb) / (sb * sb), cover};
    }
    if (best.cover >= kLeastCover) faces_.push_back(best);
}

void WallOcclusion::choose() {
    std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.cover > b.cover; });
    if (faces_.size() > kMaxFaces) faces_.resize(kMaxFaces);
}

bool WallOcclusion::behind(const Face& f, const glm::vec3& p) const {
    // Behind the face's plane, and the sight line to it crosses the plane
    // inside the outline, where the face is drawn (between the clips).
    const float depthBehind = glm::dot(f.normal, p - f.centre);
    if (depthBehind >= -1e-4f) return false;
    const glm::vec3 ray = p - eye_;
    const float t = glm::dot(f.normal, f.centre - eye_) / glm::dot(f.normal, ray);
    const glm::vec3 hit = eye_ + ray * t;
    const float depth = glm::dot(hit - eye_, ahead_);
    if (depth <= near_ || depth >= far_) return false;
    const glm::vec3 q = hit - f.centre;
    return std::abs(glm::dot(q, f.u)) <= 1 && std::abs(glm::dot(q, f.v)) <= 1;
}

bool WallOcclusion::hides(const glm::mat4& model) const {
    // The corners of the box the mesh lies in: the face hides all of it when
    // it hides them, the outline being convex and the box wholly behind it.
    for (const Face& f : faces_) {
        if (!behind(f, glm::vec3(model[3]))) continue;
        bool all = true;
        for (int c = 0; c < 8 && all; ++c) {
            const glm::vec4 corner(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1, 1);
            all = behind(f, glm::vec3(model * corner));
        }
        if (all) return true;
    }
    return false;
}

} // namespace frontend
