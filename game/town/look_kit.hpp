#pragma once
// Helpers for the town's looks: materials with textures and tints, and
// models put together from parts (child objects with a mesh each). Looks only:
// nothing here adds colliders, tags or behaviours.
#include <memory>
#include <string>

#include "engine/mesh_kit.hpp"
#include "engine/render.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game::looks {

std::shared_ptr<eng::Material> material(const std::string& name, eng::Color color,
                                        std::shared_ptr<const eng::Texture> texture = nullptr, float worldTiling = 0,
                                        float emission = 0);

/// One part of a model: a mesh (or a primitive shape) of `size` at `position`
/// with `euler` degrees, in the parent's space.
struct Part {
    std::shared_ptr<const eng::Mesh> mesh;   ///< none: the primitive `shape`
    eng::Shape shape = eng::Shape::Box;
    eng::Vec3 position{0};
    eng::Vec3 size{1};
    eng::Vec3 euler{0};
};

/// Adds the part as a child object of `parent` named `name`.
eng::MeshRenderer* addPart(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, const Part& part,
                           std::shared_ptr<eng::Material> material);
/// Adds the part's mesh to `object` itself (offset by the part's position; no turn).
eng::MeshRenderer* addMeshTo(eng::SceneObject& object, const Part& part, std::shared_ptr<eng::Material> material);

/// A flat disc of unit diameter facing up, whose v runs from its middle (0)
/// to its rim (1): with textures::radialFade() a soft pool of light or shade.
std::shared_ptr<const eng::Mesh> disc();

/// A soft patch of shade on the ground under what stands there (the light a
/// foot, a trunk or a cabinet takes from the ground round it): `foot` is the
/// patch's middle in the parent's space, just over the ground; round or a
/// rectangle with soft edges. Casts nothing, and costs only its own pixels.
eng::MeshRenderer* addGroundShade(eng::Scene& scene, eng::SceneObject& parent, eng::Vec3 foot, float width, float depth,
                                  bool round = false, float yaw = 0);

/// A colour made lighter (amount > 0) or darker (amount < 0).
eng::Color shade(eng::Color c, float amount);

} // namespace game::looks
