#include "game/core/uangPrefab.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<uangPrefab>("uangPrefab");

void uangPrefab::onFirstFrame() { jumlahUang = static_cast<float>(random().range(kLeast, kMost)); }

void uangPrefab::onTriggerEnter(eng::SceneObject& other) {
    // The flag, not the destruction, stops a second touch in the same frame:
    // the object stays until the frame ends.
    if (other.tag != tags::Player || Istake) return;
    addMoney(world(), jumlahUang);
    playSfx(world(), &SfxManager::sfxUang);
    if (auto* n = notifier(world())) n->uang(jumlahUang);
    Istake = true;
    world().destroy(object());
}

} // namespace game
