#include "game/player/PengambilObjeck.hpp"

#include <vector>

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/PembantuNaruhBarang.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PengambilObjeck>(
    "PengambilObjeck", {LAPAK_OP(PengambilObjeck, ambil), LAPAK_OP(PengambilObjeck, taruh)});

namespace {
bool isPartOf(const eng::SceneObject* o, const eng::SceneObject* thing) {
    for (; o; o = o->parent())
        if (o == thing) return true;
    return false;
}
} // namespace

std::optional<eng::RaycastHit> PengambilObjeck::look() const {
    eng::SceneObject* cam = world().findFirstWithTag(tags::MainCamera);
    if (!cam) return std::nullopt;
    eng::Vec3 from = cam->position();
    const eng::Vec3 dir = cam->forward();
    float left = kRange;
    // The placed thing stands where the ray lands: look past it.
    for (int tries = 0; tries < 4 && left > 0; ++tries) {
        auto hit = world().physics().raycast(from, dir, left);
        if (!hit || !curentObj || !isPartOf(hit->object, curentObj.get())) return hit;
        from = hit->point + dir * 0.01f;
        left -= hit->distance + 0.01f;
    }
    return std::nullopt;
}

void PengambilObjeck::onFrame() {
    auto hit = look();
    if (!curentObj) {
        if (hit && hit->bodyObject() && PembantuNaruhBarang::inTheWay(*hit->bodyObject())) {
            aimHit_ = RayHitRecord::of(*hit);
            lastHitObj = hit->bodyObject();
        }
        return;
    }
    if (!hit) {
        nyentuhtanah = false;
        return;
    }
    nyentuhtanah = true;
    placeHit_ = RayHitRecord::of(*hit);
    if (hit->object->tag == tags::tanah) curentObj->setPosition(hit->point);
    auto* helper = curentObj->get<PembantuNaruhBarang>();
    tint(helper && helper->bisaTaruh ? kAllowed : kRefused);
}

void PengambilObjeck::onPhysicsStep() {
    const eng::Input& in = input();
    if (in.held(eng::Key::E)) ambil();
    else if (in.held(eng::Key::Q)) taruh();
}

void PengambilObjeck::ambil() {
    if (!lastHitObj || curentObj == lastHitObj) return;
    curentObj = lastHitObj;
    // The tint is the thing's own: goods of one kind share their material.
    std::vector<eng::MeshRenderer*> meshes;
    curentObj->getAllInChildren(meshes);
    for (auto* m : meshes)
        if (m->material) m->material = std::make_shared<eng::Material>(*m->material);
}

void PengambilObjeck::taruh() {
    if (!curentObj) return;
    auto* helper = curentObj->get<PembantuNaruhBarang>();
    if (!(helper && helper->bisaTaruh && nyentuhtanah)) return;
    tint({1, 1, 1, 1});
    curentObj = nullptr;
}

void PengambilObjeck::tint(const eng::Color& color) {
    std::vector<eng::MeshRenderer*> meshes;
    curentObj->getAllInChildren(meshes);
    for (auto* m : meshes)
        if (m->material) m->material->color = color;
}

} // namespace game
