#include "game/town/town.hpp"

#include "engine/scene.hpp"
#include "game/town/core_objects.hpp"

namespace game {

void buildTown(eng::Scene& scene) {
    buildCoreObjects(scene);

    // The ground of the town; the shop and its surroundings are added here.
    auto* ground = scene.create("Ground");
    ground->tag = "tanah";
    ground->localPosition = {-380, 5.2f - 0.5f, -485};
    auto* mesh = ground->add<eng::MeshRenderer>();
    mesh->size = {240, 1, 270};
    mesh->material->color = {0.36f, 0.55f, 0.3f, 1};
}

} // namespace game
