#pragma once
// The shop computer's desktop: its buttons open the pages (stock, employees,
// ratings, floor paint, online shop, game top-ups, videos and, later in the
// story, the gang's invitation), open a few addresses in the browser and
// serve the top-up customer waiting at the counter.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class UiPCSystem : public eng::BehaviourOf<UiPCSystem> {
public:
    eng::Ref<eng::SceneObject> topUpPage;
    eng::Ref<eng::SceneObject> pageKemal;             ///< the trader's story video page, removed once used
    eng::Ref<eng::SceneObject> KaryawanPage;
    eng::Ref<eng::SceneObject> RatingPage;
    eng::Ref<eng::SceneObject> BelanjaPage;
    eng::Ref<eng::SceneObject> PaintPage;
    eng::Ref<eng::SceneObject> pageYutub;
    eng::Ref<eng::SceneObject> OnlenPage;
    eng::Ref<eng::SceneObject> pageInviteGengCaakar;
    bool isPC = false;                                 ///< the player is at the computer
    /// The desktop's icons and shop switch, put away while one of its pages
    /// is open: a click on a page never lands on an icon under it. The
    /// taskbar below stays, since no page reaches down to it.
    eng::Ref<eng::SceneObject> isiDesktop;

    static constexpr const char* kChannelUrl = "https://video.lapakria.example/channel";
    static constexpr const char* kPlaylistUrl = "https://video.lapakria.example/tag/lapakria";
    /// A new e-mail to the maker, as a web mail form: the app opens only http and https addresses.
    static constexpr const char* kReportUrl =
        "https://mail.lapakria.example/compose?to=pembuat@lapakria.example&subject=Laporan%20bug%20Lapakria";
    static constexpr const char* kTraderVideoUrl = "https://video.lapakria.example/watch/kemal";

    void onFrame() override;
    /// One of the desktop's pages is shown.
    bool pageOpen() const;

    void klikPage_Belanja();
    void klikPage_karyaWan();
    void klikPage_Rating();
    void PaintPagePC();
    void PageShopOnlen();
    void KlikNyutuPage();
    void klikPageFF();
    /// Serves the top-up customer waiting at the counter (its leaving pays) and closes the page.
    void klikTopUpFF();
    void klikUndanganCaakar();
    /// Opens the trader's video page (the story's entry on the desktop).
    void klikPageKemal();
    void klikYT();
    void klikPlaylist();
    void reportBug();
    /// The trader's video: opens it, moves the story on and removes its page for good.
    void misiKemalYT();
};

} // namespace game
