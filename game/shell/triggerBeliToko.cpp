/*
 * Switches gates each frame by the clock's phase and, separately, opens a page when the player
 * enters the trigger. The page stays up until `close` is called, as nothing here reacts to the
 * player leaving.
 */
#include "game/shell/triggerBeliToko.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/Player.hpp"
#include "game/shell/DayAndNightControl.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<triggerBeliToko>("triggerBeliToko", {LAPAK_OP(triggerBeliToko, close)});

void triggerBeliToko::onFrame() {
    auto* clock = world().findFirst<DayAndNightControl>();
    static const std::string none;
    const std::string& phase = clock ? clock->dayState : none;
    // Two tests, not one and its opposite: an empty phase is neither night nor day, so both kinds
    // of gate are off.
    const bool night = phases::isNight(phase), day = phases::isDay(phase);
    // The smaller count bounds the loop: two gates in the list give two turns, six give four.
    for (size_t i = 0; i < std::min(kNightGates, gerbangMalam.size()); ++i)
        if (gerbangMalam[i]) gerbangMalam[i]->setActive(night);
    if (!gerbangPagiSiangSore.empty() && gerbangPagiSiangSore.front()) gerbangPagiSiangSore.front()->setActive(day);
}

void triggerBeliToko::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    if (pageToko) pageToko->setActive(true);
    if (auto* p = world().findFirst<Player>()) p->CursorOn();
}

void triggerBeliToko::close() {
    if (pageToko) pageToko->setActive(false);
    // Entering the zone does not open this page, but closing hides it as well.
    if (pageTokoPC) pageTokoPC->setActive(false);
    if (auto* p = world().findFirst<Player>()) p->CursorOff();
}

} // namespace game
