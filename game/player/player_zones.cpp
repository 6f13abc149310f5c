/*
 * Turns the player's trigger contacts into open pages, a free or locked cursor and the two zone
 * flags. Entering and leaving both branch on the other object's tag, and `plain()` selects what
 * differs between the variants. `diJudi` also drives a check on each frame, while `diToko` decides
 * whether leaving the computer still has to run `closePC`.
 */
#include "game/player/player_zones.hpp"

#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/player/Player.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {
// Pages are optional: one that is not wired is skipped.
void setShown(const eng::Ref<eng::SceneObject>& page, bool shown) {
    if (page) page->setActive(shown);
}
} // namespace

void PlayerZones::cursorOn() {
    if (auto* p = world().findFirst<Player>()) p->CursorOn();
}

void PlayerZones::cursorOff() {
    if (auto* p = world().findFirst<Player>()) p->CursorOff();
}

// A body left held by the scene gets its weight back and is let go.
void PlayerZones::onFirstFrame() {
    // With no held body `tf` is left alone, so a thing wired there by the scene stays available to
    // the turns.
    if (!CurrentObject) return;
    CurrentObject->useGravity = true;
    CurrentObject = nullptr;
    tf = nullptr;
}

void PlayerZones::onFrame() {
    // Runs every frame, so the spin-wheel page cannot stay open outside its zone, whoever showed
    // it; entering sets `diJudi` along with the page.
    if (!diJudi) setShown(pageJudi, false);
}

void PlayerZones::onTriggerEnter(eng::SceneObject& other) {
    const bool plain = this->plain();
    const std::string& tag = other.tag;
    if (tag == tags::pc) {
        cursorOn();
        if (auto* pc = world().findFirst<UiPCSystem>()) pc->isPC = true;
        diToko = true;
        setShown(uiPC, true);
        setShown(uiAnalog, false);
        if (plain) setHintPanel(false);
    } else if (tag == tags::jualART) {
        cursorOn();
        setShown(pageGacha, true);
    } else if (tag == tags::judi) {
        cursorOn();
        setShown(pageJudi, true);
        diJudi = true;
    } else if (tag == tags::jualRak) {
        if (plain) cursorOn();
        setShown(pageRak, true);
    } else if (tag == tags::jualDekor) {
        if (plain) {
            cursorOn();
            setAim(false);
        }
        setShown(pageDekor, true);
    }
}

void PlayerZones::onTriggerLeave(eng::SceneObject& other) {
    const bool plain = this->plain();
    const std::string& tag = other.tag;
    if (tag == tags::judi) {
        setShown(pageJudi, false);
        diJudi = false;
        cursorOff();
    } else if (tag == tags::jualART) {
        // Only the plain variant closes this page on leaving; for the other, page and cursor stay
        // as they are.
        if (!plain) return;
        setShown(pageGacha, false);
        cursorOff();
    } else if (tag == tags::jualRak) {
        setShown(pageRak, false);
        if (plain) cursorOff();
    } else if (tag == tags::jualDekor) {
        setShown(pageDekor, false);
        if (plain) {
            cursorOff();
            setAim(true);
        }
    } else if (tag == tags::pc) {
        // Walking away from the computer closes it, or its desktop would keep
        // freeing the cursor for the rest of play.
        if (diToko) closePC();
    }
}

// Works without a `UiPCSystem` or `MenuSystem` in the scene: their pages are skipped, while this
// behaviour's own flag, cursor and desktop are still reset.
void PlayerZones::closePC() {
    auto* pc = world().findFirst<UiPCSystem>();
    if (pc) {
        setShown(pc->topUpPage, false);
        if (!plain()) setShown(pc->BelanjaPage, false);
        setShown(pc->pageInviteGengCaakar, false);
    }
    if (auto* menu = world().findFirst<MenuSystem>()) {
        setShown(menu->pagePaint, false);
        setShown(menu->pageYutub, false);
    }
    // Cleared here so that leaving the zone after the computer was already closed does not play
    // the cue and lock the cursor a second time.
    diToko = false;
    if (pc) pc->isPC = false;
    playSfx(world(), &SfxManager::sfxGrab);
    cursorOff();
    setShown(uiPC, false);
    if (plain()) setHintPanel(true);
    setShown(uiAnalog, true);
}

void PlayerZones::tpMisi2() { object()->setPosition(layout::kMissionSpot1); }
void PlayerZones::tpMisi2End() { object()->setPosition(layout::kMissionSpot2); }

} // namespace game
