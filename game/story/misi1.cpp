/*
 * Pays for the lost item once and remembers it in the misi1 flag. The trigger takes the item and
 * pays; on a later start the flag sets the text to Completed and removes misi1OBJ.
 */
#include "game/story/misi1.hpp"

#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<misi1>("misi1");

void misi1::onFirstFrame() {
    if (!story::flagSet(prefs(), keys::misi1)) return;
    if (dialogTXT) dialogTXT->text = "Completed";
    story::destroy(world(), misi1OBJ);
}

void misi1::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::misi1 || story::handedOverBefore(other)) return;
    // Any stored value other than 0 counts as done, so the item is then neither taken nor paid
    // for.
    if (prefs().getFloat(keys::misi1) != 0.0f) return;
    world().destroy(&other);
    story::writeFlag(prefs(), keys::misi1, 1);
    if (dialogTXT) dialogTXT->text = "Terima kasih sudah membantu ku, sebagai tanda terimakasih aku kasih upah uang $5000!";
    addMoney(world(), kUpah);
    playSfx(world(), &SfxManager::sfxUang);
    if (auto* hand = world().findFirst<PlayerRayCast>()) hand->TaruhBarang();
}

} // namespace game
