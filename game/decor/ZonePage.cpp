/*
 * Acts only on objects tagged Player. The page and the cursor are handled separately, so a zone
 * with no page set still frees and locks the cursor.
 */
#include "game/decor/ZonePage.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/Player.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<ZonePage>("ZonePage");

void ZonePage::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    if (page) page->setActive(true);
    // The player is looked up at each crossing, so no pointer is held between.
    if (auto* player = world().findFirst<Player>(); player && freeCursor) player->CursorOn();
}

void ZonePage::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag != tags::Player) return;
    if (page) page->setActive(false);
    if (auto* player = world().findFirst<Player>(); player && freeCursor) player->CursorOff();
}

} // namespace game
