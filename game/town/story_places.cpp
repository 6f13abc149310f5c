/*
 * Builds box-shaped objects for a scene: fixed blocks placed relative to a parent, and movable
 * items placed in world space, which get no mesh here.
 */
#include "game/town/story_places.hpp"

#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"

namespace game::story_places {

eng::SceneObject* addSolid(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, eng::Vec3 centre,
                           eng::Vec3 size, std::shared_ptr<eng::Material> material, float yaw) {
    eng::SceneObject* block = scene.create(name, &parent);
    block->setLocalPosition(centre);
    if (yaw != 0) block->setLocalEulerAngles({0, yaw, 0});
    looks::addMeshTo(*block, {nullptr, eng::Shape::Box, {0, 0, 0}, size}, std::move(material));
    // Collider and obstacle repeat the mesh's size on the same object, so what is seen, what
    // blocks and what is cut out turn together with yaw.
    block->add<eng::BoxCollider>()->size = size;
    block->add<eng::NavObstacle>()->size = size;
    return block;
}

eng::SceneObject* addLooseItem(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* tag,
                               eng::Vec3 at, eng::Vec3 size, const std::string& shownName) {
    eng::SceneObject* item = scene.create(name, parent);
    // A world position, unlike addSolid's local centre: under a parent at x = 10, an item at x =
    // 12 stays at 12, not 22.
    item->setPosition(at);
    item->tag = tag;
    item->add<eng::BoxCollider>()->size = size;
    item->add<eng::RigidBody>()->mass = 0.3f;
    addName(*item, shownName);
    return item;
}

} // namespace game::story_places
