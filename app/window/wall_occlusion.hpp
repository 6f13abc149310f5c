#pragma once
// Hiding what lies wholly behind a wall. The largest opaque boxes in view
// (a shop's walls, a building's sides) each lend the face they turn to the
// camera; whatever lies wholly behind one such face, inside its outline as
// seen from the camera, would fail the depth test at every pixel and is left
// out before anything is drawn: from inside the shop, the town beyond its
// walls costs nothing.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace frontend {

class WallOcclusion {
public:
    /// For a camera at `eye` looking along `ahead` (unit), whose near and far
    /// clips cut away what is nearer or farther.
    WallOcclusion(const glm::vec3& eye, const glm::vec3& ahead, float nearClip, float farClip);

    /// Offers a drawn opaque box: the unit box primitive under `model`.
    void offer(const glm::mat4& model);
    /// Keeps the few faces that cover the most of the view; call once, after the offers.
    void choose();
    /// Whether a mesh lying within [-1, 1] of its origin under `model` is
    /// hidden by one of the chosen faces.
    bool hides(const glm::mat4& model) const;
    size_t faceCount() const { return faces_.size(); }

private:
    struct Face {
        glm::vec3 centre, normal;   ///< the normal points to the camera's side
        glm::vec3 u, v;             ///< half sides divided by their squared length
        float cover;                ///< its share of the view, for choosing
    };
    bool behind(const Face& f, const glm::vec3& p) const;

    glm::vec3 eye_, ahead_;
    float near_, far_;
    std::vector<Face> faces_;
};

} // namespace frontend
