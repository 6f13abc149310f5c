/*
 * A player entering the trigger sends the officer to the spot where the player stands, running and
 * with the box at its chasing size. Leaving the trigger or the end of a drawn time both lead to
 * endChase.
 */
#include "game/hazards/DetectPolisi.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<DetectPolisi>("DetectPolisi");

void DetectPolisi::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    // Where the player stands now: the officer does not follow a moving player.
    if (eng::SceneObject* player = world().findFirstWithTag(tags::Player)) headFor(ai.get(), player->position());
    if (anim) anim->setBool(kRunParameter, true);
    if (ai) ai->speed = kChaseSpeed;
    if (box) box->size = kChasingSize;
    startSequence(chaseTime());
}

void DetectPolisi::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag == tags::Player) endChase();
}

eng::Sequence DetectPolisi::chaseTime() {
    // The wait is a whole number of seconds, drawn anew for each entry.
    co_await eng::waitSeconds(static_cast<float>(random().range(kChaseMin, kChaseMax)));
    endChase();
}

// Puts back the resting box size and clears the run flag before sending the officer to a waypoint.
void DetectPolisi::endChase() {
    if (box) box->size = kRestingSize;
    if (anim) anim->setBool(kRunParameter, false);
    headForWaypoint(*this, jalan_, ai.get());
}

} // namespace game
