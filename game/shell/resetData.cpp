/*
 * Destroys the objects found under three tags, with a separate search for each tag, made in the
 * order listed.
 */
#include "game/shell/resetData.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<resetData>("resetData", {LAPAK_OP(resetData, DeleteAll)});

void resetData::DeleteAll() {
    for (const char* tag : {tags::out, tags::produk, tags::dekor})
        for (eng::SceneObject* thing : world().findWithTag(tag)) world().destroy(thing);
}

} // namespace game
