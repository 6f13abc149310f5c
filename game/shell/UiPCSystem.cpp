/*
 * Shows and hides the pages of a desktop on request, and derives from them each frame whether the
 * desktop's own contents are visible. The click operations only switch pages, open addresses or
 * change the story and the waiting customer; none of them touches the desktop contents, which
 * follow at the next onFrame through pageOpen.
 */
#include "game/shell/UiPCSystem.hpp"

#include "engine/application.hpp"
#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/player/Player.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<UiPCSystem>(
    "UiPCSystem",
    {LAPAK_OP(UiPCSystem, klikPage_Belanja), LAPAK_OP(UiPCSystem, klikPage_karyaWan),
     LAPAK_OP(UiPCSystem, klikPage_Rating), LAPAK_OP(UiPCSystem, PaintPagePC), LAPAK_OP(UiPCSystem, PageShopOnlen),
     LAPAK_OP(UiPCSystem, KlikNyutuPage), LAPAK_OP(UiPCSystem, klikPageFF), LAPAK_OP(UiPCSystem, klikTopUpFF),
     LAPAK_OP(UiPCSystem, klikUndanganCaakar), LAPAK_OP(UiPCSystem, klikYT), LAPAK_OP(UiPCSystem, klikPlaylist),
     LAPAK_OP(UiPCSystem, reportBug), LAPAK_OP(UiPCSystem, misiKemalYT), LAPAK_OP(UiPCSystem, klikPageKemal)});

namespace {
// Leaves other pages as they are, so several can be open at once; an unset reference is skipped.
void show(const eng::Ref<eng::SceneObject>& page) {
    if (page) page->setActive(true);
}
} // namespace

// The hand locks the cursor when it likes; at the desktop it is freed again every frame.
void UiPCSystem::onFrame() {
    // Comes before the isPC test, so the contents follow the pages even while the player is away
    // from the computer.
    if (isiDesktop) isiDesktop->setActive(!pageOpen());
    if (!isPC) return;
    if (auto* p = world().findFirst<Player>()) p->CursorOn();
}

bool UiPCSystem::pageOpen() const {
    // Each page that must hide the desktop contents has to be in this list; a page left out would
    // open with the icons still active beneath it.
    for (const auto* page : {&topUpPage, &pageKemal, &KaryawanPage, &RatingPage, &BelanjaPage, &PaintPage, &pageYutub,
                             &OnlenPage, &pageInviteGengCaakar})
        if (*page && (*page)->activeSelf()) return true;
    return false;
}

void UiPCSystem::klikPage_Belanja() { show(BelanjaPage); }
void UiPCSystem::klikPage_karyaWan() { show(KaryawanPage); }
void UiPCSystem::klikPage_Rating() { show(RatingPage); }
void UiPCSystem::PaintPagePC() { show(PaintPage); }
void UiPCSystem::PageShopOnlen() { show(OnlenPage); }
void UiPCSystem::KlikNyutuPage() { show(pageYutub); }
void UiPCSystem::klikPageFF() { show(topUpPage); }

void UiPCSystem::klikTopUpFF() {
    if (topUpPage) topUpPage->setActive(false);
    // One customer at most is served per click, and the page closes even when nobody waits.
    if (eng::SceneObject* waiting = world().findFirstWithTag(tags::ff)) world().destroy(waiting);
}

void UiPCSystem::klikUndanganCaakar() {
    playSfx(world(), &SfxManager::sfxGrab);
    show(pageInviteGengCaakar);
}

void UiPCSystem::klikPageKemal() { show(pageKemal); }

void UiPCSystem::klikYT() { app().openURL(kChannelUrl); }
void UiPCSystem::klikPlaylist() { app().openURL(kPlaylistUrl); }
void UiPCSystem::reportBug() { app().openURL(kReportUrl); }

void UiPCSystem::misiKemalYT() {
    app().openURL(kTraderVideoUrl);
    // Without a chapter object only this step is skipped; the preferences below are still written.
    if (auto* chapter = world().findFirst<CHAPTER1>()) story::show(chapter->TdanBdiMarkas13);
    prefs().setFloat(keys::coomingsoon6, 0);
    prefs().setFloat(keys::TB13, 1);
    prefs().setFloat(keys::tarno6, 0);
    // Destroyed rather than hidden, unlike the other pages, so klikPageKemal cannot bring it back.
    if (pageKemal) world().destroy(pageKemal.get());
}

} // namespace game
