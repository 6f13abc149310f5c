#include "game/shell/MenuSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/Player.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<MenuSystem>("MenuSystem", {LAPAK_OP(MenuSystem, klikPlay)});

namespace {
void show(const eng::Ref<eng::SceneObject>& page, bool shown) {
    if (page) page->setActive(shown);
}

/// The player's controller, which owns the cursor. It is found even while
/// hidden: the menu frees the cursor before Play shows the player.
game::Player* cursorOwner(const eng::Scene& scene) {
    auto all = scene.findAll<game::Player>(true);
    return all.empty() ? nullptr : all.front();
}
} // namespace

void MenuSystem::onFirstFrame() {
    newUser = prefs().getFloat(keys::newuser);
    BonusUpdate = prefs().getFloat(keys::bonus);
    show(pageMenu, true);
    if (auto* player = cursorOwner(world())) player->CursorOn();
    startSequence(showSaveButtonLater());
    // Once accepted, the privacy page never shows again.
    if (prefs().getFloat(keys::PP) == 1 && pagePP) world().destroy(pagePP);
}

void MenuSystem::onFrame() { tickPriceChange(); }

void MenuSystem::klikPlay() {
    payStartGift();
    show(Player, true);
    show(shorcut, true);
    if (auto* player = cursorOwner(world())) player->CursorOff();
    show(pageMenu, false);
    show(uiConntrol, true);
}

void MenuSystem::payStartGift() {
    if (newUser == 0) {
        addMoney(world(), kFirstPlayGift);
        newUser = 1;
        prefs().setFloat(keys::newuser, 1);
    } else if (BonusUpdate == 0) {
        addMoney(world(), kUpdateGift);
        BonusUpdate = 1;
        prefs().setFloat(keys::bonus, 1);
        if (auto* n = notifier(world())) n->notifBonusAwal();
    }
}

void MenuSystem::tickPriceChange() {
    waktuGantiHarga -= time().deltaTime();
    if (waktuGantiHarga <= 0) {
        GantiHarga = true;
        waktuGantiHarga = 200;
    }
}

eng::Sequence MenuSystem::showSaveButtonLater() {
    // Game time: the wait stands still while the settings page pauses the game.
    co_await eng::waitSeconds(kSaveButtonDelay);
    show(buttonSave, true);
}

} // namespace game
