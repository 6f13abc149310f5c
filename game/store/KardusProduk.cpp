#include "game/store/KardusProduk.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<KardusProduk>("KardusProduk");

void KardusProduk::onContactBegin(eng::SceneObject& other) {
    // A box bursts once: a floor of several tiles, or several physics steps in
    // one frame, can begin more contacts before the destruction takes effect.
    if (other.tag != tags::lantai || object()->pendingDestroy()) return;
    burst();
}

void KardusProduk::nameContents() {
    if (jenis == tags::rokok) {
        if (auto* pack = produkDijual->get<Produk1>()) pack->name = jenisTypeNamaProduk;
    } else if (auto* product = produkDijual->get<Produk>()) {
        product->name = jenisTypeNamaProduk;
    }
}

void KardusProduk::burst() {
    eng::SceneObject& box = *object();
    if (produkDijual) {
        // The id is written on the template, so every copy made next carries it.
        nameContents();
        for (float rise : kHeightSteps) {
            box.setPosition(box.position() + eng::Vec3(0, rise, 0));
            world().instantiate(*produkDijual, box.position(), eng::Quat(1, 0, 0, 0));
        }
    }
    world().destroy(&box);
}

} // namespace game
