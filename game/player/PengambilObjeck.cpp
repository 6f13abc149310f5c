#include "game/player/PengambilObjeck.hpp"

#include <vector>

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/PembantuNaruhBarang.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/player/put_down_room.hpp"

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
    if (tangan) return;   // the hand's own look moves what it carries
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

void PengambilObjeck::onAfterFrame() {
    if (tangan) followHand();
}

void PengambilObjeck::onPhysicsStep() {
    if (tangan) return;   // one owner per key: E and Q are the hand's
    const eng::Input& in = input();
    if (in.held(eng::Key::E)) ambil();
    else if (in.held(eng::Key::Q)) taruh();
}

void PengambilObjeck::onDestroy() { end(); }

void PengambilObjeck::ambil() {
    if (tangan || !lastHitObj || curentObj == lastHitObj) return;
    begin(*lastHitObj);
}

void PengambilObjeck::taruh() {
    if (tangan || !curentObj || !mayPutDown()) return;
    end();
}

bool PengambilObjeck::mayPutDown() const {
    if (!curentObj) return true;
    auto* helper = curentObj->get<PembantuNaruhBarang>();
    return helper && helper->bisaTaruh && nyentuhtanah;
}

void PengambilObjeck::begin(eng::SceneObject& thing) {
    end();
    curentObj = &thing;
    // The tint is the thing's own: goods of one kind share their material.
    std::vector<eng::MeshRenderer*> meshes;
    thing.getAllInChildren(meshes);
    for (auto* m : meshes) {
        if (!m->material) continue;
        ownLooks_.emplace_back(m, m->material);
        m->material = std::make_shared<eng::Material>(*m->material);
    }
}

void PengambilObjeck::end() {
    for (auto& [mesh, material] : ownLooks_)
        if (mesh) mesh->material = material;
    ownLooks_.clear();
    curentObj = nullptr;
}

void PengambilObjeck::tint(const eng::Color& color) {
    for (auto& [mesh, material] : ownLooks_)
        if (mesh && mesh->material) mesh->material->color = color;
}

void PengambilObjeck::followHand() {
    eng::SceneObject* carried = tangan->placedThing();
    // Only things that can tell where they fit are previewed.
    auto* helper = carried ? carried->get<PembantuNaruhBarang>() : nullptr;
    if (!helper) carried = nullptr;
    if (carried != curentObj.get()) {
        end();
        if (!carried) return;
        begin(*carried);
        // Its volume was off while it lay about or was in the hand: what was
        // inside then says nothing of where it stands now.
        helper->bisaTaruh = true;
    }
    if (!carried) return;
    // The hand switched every collider of the thing off; the volume must feel what it meets.
    if (helper->area) helper->area->enabled = true;
    // Its volume sleeps with its body, and goods at rest sleep too: two
    // sleepers never meet, so the body is kept awake while it is set out.
    if (auto* body = carried->get<eng::RigidBody>()) body->wakeUp();
    nyentuhtanah = tangan->placementRayHits();
    // Red too where it is taller than the gap it stands in: the hand keeps it then.
    tint(mayPutDown() && hand::hasRoom(world(), *carried, tangan->object()) ? kAllowed : kRefused);
}

} // namespace game
