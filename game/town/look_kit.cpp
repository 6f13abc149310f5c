/*
 * Turns a Part description into mesh renderers, and supplies the materials, soft ground shades and
 * tints that go with them. addPart makes a child object and passes the rest of the work to
 * addMeshTo; addGroundShade is built on addPart in turn.
 */
#include "game/town/look_kit.hpp"

#include <algorithm>

#include "engine/scene.hpp"
#include "game/town/town_textures.hpp"

namespace game::looks {

std::shared_ptr<eng::Material> material(const std::string& name, eng::Color color,
                                        std::shared_ptr<const eng::Texture> texture, float worldTiling, float emission) {
    // Each call makes a new material, even for a name used before. Keep the pointer to share one
    // between parts.
    auto m = std::make_shared<eng::Material>(name, color);
    m->texture = std::move(texture);
    m->worldTiling = worldTiling;
    m->emission = emission;
    return m;
}

eng::MeshRenderer* addMeshTo(eng::SceneObject& object, const Part& part, std::shared_ptr<eng::Material> material) {
    // Adds a renderer on every call, so one object can carry several meshes, as the dirt patch
    // does.
    auto* r = object.add<eng::MeshRenderer>();
    r->shape = part.shape;
    r->mesh = part.mesh;
    r->size = part.size;
    r->offset = part.position;
    r->material = std::move(material);
    return r;
}

eng::MeshRenderer* addPart(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, const Part& part,
                           std::shared_ptr<eng::Material> material) {
    eng::SceneObject* child = scene.create(name, &parent);
    child->setLocalPosition(part.position);
    if (part.euler != eng::Vec3(0)) child->setLocalEulerAngles(part.euler);
    Part here = part;
    // The child already stands at the part's position. Leaving the offset in would count it twice:
    // a cap at y 1.88 would show at 3.76.
    here.position = eng::Vec3(0);
    return addMeshTo(*child, here, std::move(material));
}

std::shared_ptr<const eng::Mesh> disc() {
    static const auto mesh = eng::share(eng::lathe({{0.5f, 0}, {0.3f, 0}, {0.15f, 0}, {0, 0}}, 24));
    return mesh;
}

eng::MeshRenderer* addGroundShade(eng::Scene& scene, eng::SceneObject& parent, eng::Vec3 foot, float width, float depth,
                                  bool round, float yaw) {
    // Black: shining by itself, it skips the light and shadow work.
    static const auto soft = material("BayanganLantai", {0, 0, 0, 0.45f}, textures::softEdges(), 0, 1);
    // Both materials are static and shared by all patches, so changing one through a returned
    // renderer changes the others too.
    static const auto pool = material("BayanganBulat", {0, 0, 0, 0.4f}, textures::radialFade(), 0, 1);
    eng::MeshRenderer* r = addPart(scene, parent, "BayanganLantai",
                                   {round ? disc() : nullptr, eng::Shape::Plane, foot, {width, 1, depth}, {0, yaw, 0}}, round ? pool : soft);
    r->castShadows = false;
    return r;
}

eng::Color shade(eng::Color c, float amount) {
    // Lightening moves towards 1 and darkening scales towards 0: 0.4 becomes 0.7 at 0.5 and 0.2 at
    // -0.5. The clamp catches amounts beyond 1 or -1; alpha is kept.
    auto f = [amount](float v) { return std::clamp(amount >= 0 ? v + (1 - v) * amount : v * (1 + amount), 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

} // namespace game::looks
