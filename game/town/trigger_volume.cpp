/*
 * Makes a trigger box from a point on the ground.
 */
#include "game/town/trigger_volume.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"

namespace game {

eng::SceneObject* addVolume(eng::Scene& scene, const std::string& name, const char* tag, eng::Vec3 foot, eng::Vec3 size) {
    eng::SceneObject* obj = scene.create(name);
    obj->tag = tag;
    obj->layer = scene.layerByName("Ignore Raycast");
    // The object's position is the box's middle, hence half the height: a size.y of 2 on foot.y 0
    // gives y 1.
    obj->setPosition({foot.x, foot.y + size.y / 2, foot.z});
    auto* box = obj->add<eng::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return obj;
}

} // namespace game
