/*
 * Each accepted object that enters the trigger starts a sequence of its own, which waits one frame
 * before moving it, so several things can be on their way at once.
 */
#include "game/events/TeleportPortal.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/events/hell_point.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TeleportPortal>("TeleportPortal");

bool TeleportPortal::takes(const eng::SceneObject& thing) {
    for (const char* tag : {tags::out, tags::produk, tags::dekor})
        if (thing.tag == tag) return true;
    return false;
}

void TeleportPortal::onTriggerEnter(eng::SceneObject& other) {
    if (takes(other)) startSequence(pindahkan(eng::Ref<eng::SceneObject>(&other)));
}

eng::Sequence TeleportPortal::pindahkan(eng::Ref<eng::SceneObject> thing) {
    co_await eng::nextFrame();
    // The thing may have been destroyed during the wait, so the reference is tested again before
    // it is used.
    if (!thing || thing->pendingDestroy()) co_return;
    thing->setPosition(hellPoint());
    playSfx(world(), &SfxManager::sfxWhoost);
    if (DUAR) DUAR->play();
}

} // namespace game
