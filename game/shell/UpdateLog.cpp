#include "game/shell/UpdateLog.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/Player.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<UpdateLog>("UpdateLog", {LAPAK_OP(UpdateLog, klikSilang)});

void UpdateLog::klikSilang() {
    // The game runs outside any editor, so the editor's branch (lock the
    // cursor, log "pc") never applies here.
    if (app().platform == "Phone") {
        auto players = world().findAll<Player>(true);
        if (!players.empty()) players.front()->CursorOn();
        app().debug("andro");
    }
    world().destroy(object());
}

} // namespace game
