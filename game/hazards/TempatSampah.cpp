/*
 * Filters contacts by tag, then hands each accepted object to a sequence that destroys it after a
 * frame's wait. The sequence checks its reference again after the wait, since the object may have
 * gone by then.
 */
#include "game/hazards/TempatSampah.hpp"

#include <array>
#include <string_view>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TempatSampah>("TempatSampah");

namespace {
constexpr std::array<std::string_view, 4> kRubbishTags{tags::produk, tags::out, tags::dekor, tags::barang};
} // namespace

bool TempatSampah::takes(const std::string& tag) {
    for (std::string_view t : kRubbishTags)
        if (tag == t) return true;
    return false;
}

void TempatSampah::onTriggerEnter(eng::SceneObject& other) {
    // Each accepted contact starts its own sequence, so several may wait for one object.
    if (takes(other.tag)) startSequence(throwAway(&other));
}

eng::Sequence TempatSampah::throwAway(eng::Ref<eng::SceneObject> thing) {
    co_await eng::nextFrame();
    // Gone meanwhile, or already on its way out through another part: once.
    if (!thing || thing->pendingDestroy()) co_return;
    // Reached only by the sequence that destroys the object, so one object gives one notification.
    if (auto* n = notifier(world())) n->sampah();
    playSfx(world(), &SfxManager::sfxWhoost);
    world().destroy(thing.get());
}

} // namespace game
