// The shop computer: its pages, the top-up it serves, the trader's story
// video, the shop's switch on its desktop; and the same in the running town.
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/pick_up.hpp"
#include "game/shell/BukaTutupScript.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "game/store/aiJalanJalan.hpp"
#include "game/store/Ai.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::UiPCSystem;
namespace keys = game::keys;

// Tests the shop computer twice, first as a lone UiPCSystem with empty page objects and then in
// the whole town through the console. The small tests call the button methods directly and read
// the pages, the prefs and the opened addresses. The town tests walk the player to the computer's
// zone, press buttons by name and look at what is visible, paid or stored. In both, a page opens
// or closes first and the desktop icons are checked a frame later, so the order of press, frame
// and check matters. A long autoplayed run at the end bounds the number of walkers.
class ShopPcTest : public testing_support::TestWorld {
protected:
    // Gives each page field its own hidden object and the icons a visible one before the first
    // step, so the computer starts as a desktop with no page open.
    UiPCSystem* makePc() {
        auto* pc = spawn<UiPCSystem>("UiPC");
        for (auto* page : {&pc->topUpPage, &pc->pageKemal, &pc->KaryawanPage, &pc->RatingPage, &pc->BelanjaPage,
                           &pc->PaintPage, &pc->pageYutub, &pc->OnlenPage, &pc->pageInviteGengCaakar}) {
            *page = scene().create("Page");
            (*page)->setActive(false);
        }
        pc->isiDesktop = scene().create("Icons");
        return pc;
    }
};

TEST_F(ShopPcTest, EachButtonShowsItsPageAndPutsTheIconsAway) {
    using Op = void (UiPCSystem::*)();
    // Couples a button's method with the page field it must show, both as pointers to members, so
    // one loop can check every pair. pageKemal is left out because the trader's video test covers
    // it.
    struct Case { Op op; eng::Ref<eng::SceneObject> UiPCSystem::*page; };
    const Case cases[] = {
        {&UiPCSystem::klikPage_Belanja, &UiPCSystem::BelanjaPage}, {&UiPCSystem::klikPage_karyaWan, &UiPCSystem::KaryawanPage},
        {&UiPCSystem::klikPage_Rating, &UiPCSystem::RatingPage},   {&UiPCSystem::PaintPagePC, &UiPCSystem::PaintPage},
        {&UiPCSystem::PageShopOnlen, &UiPCSystem::OnlenPage},      {&UiPCSystem::KlikNyutuPage, &UiPCSystem::pageYutub},
        {&UiPCSystem::klikPageFF, &UiPCSystem::topUpPage},         {&UiPCSystem::klikUndanganCaakar, &UiPCSystem::pageInviteGengCaakar},
    };
    UiPCSystem* pc = makePc();
    step();
    for (const Case& c : cases) {
        EXPECT_TRUE(pc->isiDesktop->activeSelf());
        (pc->*c.op)();
        // The page has to be visible straight after the call, while the icons are looked at only
        // after a frame.
        EXPECT_TRUE((pc->*c.page)->activeSelf());
        step();
        EXPECT_FALSE(pc->isiDesktop->activeSelf()) << "no click on the page reaches an icon under it";
        (pc->*c.page)->setActive(false);
        step();
    }
}

TEST_F(ShopPcTest, TopUpServesTheWaitingCustomerOrOnlyClosesThePage) {
    UiPCSystem* pc = makePc();
    step();
    pc->klikPageFF();
    // With no object tagged ff in the scene the press has nobody to serve, yet it must still close
    // the page.
    pc->klikTopUpFF();   // nobody waits
    EXPECT_FALSE(pc->topUpPage->activeSelf());
    eng::Ref<eng::SceneObject> waiting = scene().create("Bocil");
    waiting->tag = "ff";
    eng::Ref<eng::SceneObject> other = scene().create("Bocil2");
    other->tag = "ff";
    pc->klikPageFF();
    pc->klikTopUpFF();
    // The references are read after a frame, by which time the served customer's object is gone
    // and its reference reads false. The other one stays true, so a press takes one customer and
    // not all that carry the tag.
    step();
    EXPECT_FALSE(waiting) << "the first waiting customer is served";
    EXPECT_TRUE(other) << "one per press";
    EXPECT_FALSE(pc->topUpPage->activeSelf());
}

TEST_F(ShopPcTest, TheTradersVideoMovesTheStoryOnOnceAndItsPageIsGone) {
    UiPCSystem* pc = makePc();
    // Both prefs start at 1 so that their fall to 0 can be seen; the same call must raise TB13
    // from 0 to 1.
    prefs().setFloat(keys::coomingsoon6, 1);
    prefs().setFloat(keys::tarno6, 1);
    step();
    pc->misiKemalYT();
    step();
    EXPECT_EQ(prefs().getFloat(keys::coomingsoon6), 0);
    EXPECT_EQ(prefs().getFloat(keys::TB13), 1);
    EXPECT_EQ(prefs().getFloat(keys::tarno6), 0);
    EXPECT_FALSE(pc->pageKemal);
    // The video itself has opened one address. The three calls below must add one each, 1 + 3 = 4,
    // so an address that did not open would leave the count short.
    ASSERT_EQ(scene().app().openedURLs().size(), 1u);
    for (auto op : {&UiPCSystem::klikYT, &UiPCSystem::klikPlaylist, &UiPCSystem::reportBug}) (pc->*op)();
    EXPECT_EQ(scene().app().openedURLs().size(), 4u) << "every address is one the app may open";
}

TEST_F(ShopPcTest, TheSwitchOffersOnlyTheButtonThatApplies) {
    // No banner is assigned here, so the switch has to work with an empty bannerTokoClosed too.
    auto* shop = spawn<game::BukaTutupScript>("Switch");
    shop->tombolBuka = scene().create("Buka");
    shop->tombolTutup = scene().create("Tutup");
    step();
    EXPECT_TRUE(shop->tombolBuka->activeSelf());
    EXPECT_FALSE(shop->tombolTutup->activeSelf());
    shop->klikBukaToko();
    // Checked without a step in between: the two buttons change places within the press itself.
    EXPECT_FALSE(shop->tombolBuka->activeSelf());
    EXPECT_TRUE(shop->tombolTutup->activeSelf());
    shop->klikTutupoko();
    EXPECT_TRUE(shop->tombolBuka->activeSelf());
}

// --- in the running town -------------------------------------------------------

class ShopPcTownTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    // Gives whether the command succeeded. A press on a button that is hidden at that moment
    // fails, and tests use that to show a button is out of reach.
    bool console(const std::string& line) { return session().console().execute(line).ok; }
    void play() {
        frames(2);
        // A failed ASSERT in a helper leaves only the helper, so the calling test would carry on
        // with the menu still up.
        ASSERT_TRUE(console("press TombolPlay"));
        frames(2);
    }
    void standAt(const eng::Vec3& p) {
        console("player pos " + eng::plainDecimal(p.x) + " " + eng::plainDecimal(p.y) + " " + eng::plainDecimal(p.z));
        // The frames let the zone notice the player at the new place and the screen follow before
        // anything is checked.
        frames(3);
    }
    // Looks among hidden objects too, then asks for the state in the hierarchy, so an active
    // button under a closed page counts as not shown. A name that is not found gives false as
    // well.
    bool shown(const char* name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
};

TEST_F(ShopPcTownTest, StandingAtTheComputerOpensTheDesktopAndWalkingAwayClosesIt) {
    play();
    eng::SceneObject* zone = scene().findFirstWithTag("pc");
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(shown("PagePC"));
    standAt(zone->position());
    EXPECT_TRUE(shown("PagePC"));
    EXPECT_TRUE(shown("TombolBukaToko"));
    EXPECT_FALSE(shown("TombolTutupToko"));
    EXPECT_FALSE(shown("UiControl"));
    EXPECT_FALSE(scene().app().cursorLocked);
    EXPECT_EQ(scene().findByName("HariPC")->get<eng::TextLabel>()->text, "Hari : 0");
    EXPECT_EQ(scene().findByName("CuacaPC")->get<eng::TextLabel>()->text, "Cuaca : Pagi");

    ASSERT_TRUE(console("press TombolBukaToko"));
    frames(1);
    EXPECT_EQ(scene().prefs().getFloat(game::keys::toko), 1);
    EXPECT_FALSE(shown("BannerTokoTutup"));
    EXPECT_TRUE(shown("TombolTutupToko"));
    EXPECT_FALSE(shown("TombolBukaToko"));

    ASSERT_TRUE(console("press TombolBeliBarang"));
    frames(1);
    EXPECT_TRUE(shown("PageBeliBarang"));
    EXPECT_FALSE(shown("TombolKaryawan")) << "the icons are put away under an open page";
    ASSERT_TRUE(console("press TombolTutupBeli"));
    // The page is already closed, but the icons are still inactive until a frame has run, so this
    // press must be refused and the same press after the frame accepted.
    EXPECT_FALSE(console("press TombolKaryawan")) << "the icons come back on the next frame";
    frames(1);
    ASSERT_TRUE(console("press TombolKaryawan"));
    frames(1);
    EXPECT_TRUE(shown("PageKaryawan"));
    // The guard is hired here for its fee, once.
    auto* money = scene().findFirst<game::uangSystem>();
    // The fee is 1000: with 500 the press changes nothing, and with 1500 it leaves 500 and sets
    // the pref. The button then stops being interactable, which keeps the fee from being taken
    // again.
    money->uang = 500;
    ASSERT_TRUE(console("press TombolSewaSatpam"));
    EXPECT_EQ(scene().prefs().getFloat(game::keys::penjaga), 0) << "too little money";
    money->uang = 1500;
    ASSERT_TRUE(console("press TombolSewaSatpam"));
    frames(1);
    EXPECT_EQ(scene().prefs().getFloat(game::keys::penjaga), 1);
    EXPECT_EQ(money->uang, 500);
    EXPECT_FALSE(scene().findByName("TombolSewaSatpam", true)->get<eng::Button>()->interactable);
    EXPECT_NE(scene().findByName("StatusSatpam", true)->get<eng::TextLabel>()->text.find("sudah bekerja"), std::string::npos);

    standAt({-440, 6.2f, -462});
    EXPECT_FALSE(shown("PagePC"));
    EXPECT_TRUE(shown("UiControl"));
    // The cursor gets two more frames after the page has closed before its lock is checked.
    frames(2);
    EXPECT_TRUE(scene().app().cursorLocked);
}

TEST_F(ShopPcTownTest, ATopUpCustomerServedFromTheDesktopPaysTenAndLeaves) {
    play();
    auto spawners = scene().findAll<game::AiSpawnSystem>();
    ASSERT_FALSE(spawners.empty());
    // The customer is copied from the spawner's own list, picked by its Ai1 component and not by
    // position, so reordering the list does not break the test.
    eng::SceneObject* topUpTemplate = nullptr;
    for (const auto& tmpl : spawners.front()->aiPrefab)
        if (tmpl->get<game::Ai1>()) topUpTemplate = tmpl.get();
    ASSERT_NE(topUpTemplate, nullptr);
    eng::SceneObject* spot = scene().findFirstWithTag("topup");
    // Placed right at the spot rather than waited for, which keeps the test short; the frames
    // after it let the customer take the ff tag.
    eng::Ref<eng::SceneObject> customer = scene().instantiate(*topUpTemplate, spot->position(), eng::Quat(1, 0, 0, 0));
    frames(10);
    ASSERT_EQ(customer->tag, "ff") << "waits at the spot";
    // Read once the customer is waiting and before the service, so the difference of 10 is this
    // customer's payment.
    const float before = scene().findFirst<game::uangSystem>()->uang;
    standAt(scene().findFirstWithTag("pc")->position());
    ASSERT_TRUE(console("press TombolTopUp"));
    frames(1);
    EXPECT_TRUE(shown("PageTopUp"));
    ASSERT_TRUE(console("press TombolTopUpFF"));
    frames(2);
    EXPECT_FALSE(customer);
    EXPECT_FALSE(shown("PageTopUp"));
    EXPECT_EQ(scene().findFirst<game::uangSystem>()->uang, before + 10);
}

TEST_F(ShopPcTownTest, TheTownsClockRunsFromMorningAndLightsTheLampsAtNight) {
    play();
    auto* clock = scene().findFirst<game::DayAndNightControl>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->dayState, "Pagi");
    ASSERT_TRUE(clock->directionalLight);
    // Kept from the morning and checked to be above 0 further down; without that, an intensity of
    // 0 at night would prove nothing.
    const float noon = clock->fullIntensity();
    eng::SceneObject* lamps = scene().findByName("CahayaMalam", true);
    ASSERT_NE(lamps, nullptr);
    EXPECT_FALSE(lamps->activeSelf());
    std::vector<eng::MeshRenderer*> clouds;
    scene().findByName("Awan", true)->getAllInChildren(clouds);
    ASSERT_FALSE(clouds.empty());
    // What a cloud gives off: its own light times its colour's brightness.
    auto glow = [&] {
        const eng::Material& m = *clouds.front()->material;
        return m.emission * (m.color.r + m.color.g + m.color.b);
    };
    const float dayGlow = glow();
    // Moves the clock straight into the night instead of playing through the day. The 250 frames
    // after it are five seconds, time for whatever changes gradually to arrive.
    clock->currentTime = 0.85f;
    frames(5 * 50);
    EXPECT_EQ(clock->dayState, "Malam");
    EXPECT_TRUE(lamps->activeSelf());
    EXPECT_LT(glow(), 0.5f * dayGlow) << "the clouds stop glowing at night";
    EXPECT_EQ(clock->directionalLight->intensity, 0);
    const eng::RenderSettings& r = scene().renderSettings();
    const eng::Color day = clock->dayColors.skyColor;
    // Compares the sum of the ambient channels with 0.4 of the day colour's sum, so the test holds
    // for other day colours as long as the night stays clearly darker.
    EXPECT_LT(r.ambientSky.r + r.ambientSky.g + r.ambientSky.b, 0.4f * (day.r + day.g + day.b)) << "night is dark";
    EXPECT_GT(clock->starMaterial()->color.a, 0.9f);
    EXPECT_GT(noon, 0);
    EXPECT_FALSE(shown("BatuMistis")) << "the stone is there by day only";
    clock->currentTime = 0.3f;
    frames(3);
    EXPECT_TRUE(shown("BatuMistis"));
    // Every zone, spot and walker volume lets the hand's ray through.
    const int ignore = scene().layerByName("Ignore Raycast");
    // A volume on another layer would stop the hand's ray before it reached the things inside or
    // behind it.
    for (const char* tag : {"pc", "pointLuar", "cube", "topup"})
        for (eng::SceneObject* o : scene().findWithTag(tag)) EXPECT_EQ(o->layer, ignore) << o->name;
}

TEST_F(ShopPcTownTest, TheDesktopIsWiredToTheMenusPaintAndVideoPages) {
    frames(2);
    // Searched with hidden objects included, because nobody stands at the computer in this test.
    auto* pc = scene().findAll<UiPCSystem>(true).front();
    EXPECT_TRUE(pc->PaintPage);
    // The same object, not merely one of the same kind: the desktop opens the paint page that
    // already exists in the scene.
    EXPECT_EQ(pc->PaintPage.get(), scene().findByName("PagePaintShop", true));
    for (auto* page : {&pc->topUpPage, &pc->KaryawanPage, &pc->RatingPage, &pc->BelanjaPage, &pc->pageYutub,
                       &pc->OnlenPage, &pc->pageInviteGengCaakar, &pc->pageKemal})
        EXPECT_TRUE(*page);
    EXPECT_FALSE(shown("TombolUndangan")) << "the invitation waits for the story";
}

TEST_F(ShopPcTownTest, EveryPageStaysOnTheScreenAboveTheTaskbarWhichStaysWhileAPageIsOpen) {
    play();
    // The screen and the taskbar are looked up below among active objects, so the computer has to
    // be open first.
    standAt(scene().findFirstWithTag("pc")->position());
    const eng::UiRect screen = scene().findByName("LayarPC")->get<eng::Image>()->rect;
    const eng::UiRect taskbar = scene().findByName("TaskbarPC")->get<eng::Image>()->rect;
    // Every widget of a page within the screen, down to the taskbar's top.
    auto expectOnScreen = [&](const eng::SceneObject& o, auto& self) -> void {
        // The casts to the common base let three kinds of pointer share one list; a kind the
        // object lacks is null and is skipped.
        for (const eng::Widget* w : {static_cast<const eng::Widget*>(o.get<eng::Image>()),
                                     static_cast<const eng::Widget*>(o.get<eng::Button>()),
                                     static_cast<const eng::Widget*>(o.get<eng::TextLabel>())}) {
            if (!w) continue;
            EXPECT_GE(w->rect.x, screen.x) << o.name;
            EXPECT_LE(w->rect.x + w->rect.w, screen.x + screen.w) << o.name;
            EXPECT_GE(w->rect.y, screen.y) << o.name;
            // y grows downwards, so a widget's bottom edge is y + h, and the limit is the
            // taskbar's top edge and not the screen's bottom.
            EXPECT_LE(w->rect.y + w->rect.h, taskbar.y) << o.name;
        }
        for (const auto& child : o.children()) self(*child, self);
    };
    for (const char* page : {"PageBeliBarang", "PageKaryawan", "PageRating", "PageOnlen", "PageTopUp", "PageYutub",
                             "PageUndanganCaakar", "PagePaintShop"}) {
        SCOPED_TRACE(page);
        // The pages are measured while hidden; their rectangles can be read without opening them.
        expectOnScreen(*scene().findByName(page, true), expectOnScreen);
    }
    // A price stands on its button's line: its text as high as the button's centred name.
    for (int id = 1; id <= 10; ++id) {
        const eng::SceneObject* item = scene().findByName("BeliPC" + std::to_string(id), true);
        const eng::UiRect button = item->get<eng::Button>()->rect;
        const auto* price = item->child(0)->get<eng::TextLabel>();
        // Half the font size below the label's top is the middle of its text. For a button at y
        // 100 with height 30 the middle is 115, so a price of size 20 must start at 105.
        EXPECT_FLOAT_EQ(price->rect.y + price->fontSize / 2, button.y + button.h / 2) << item->name;
    }
    for (const char* opener : {"TombolBeliBarang", "TombolKaryawan"}) {
        ASSERT_TRUE(console(std::string("press ") + opener));
        frames(1);
        EXPECT_FALSE(shown("TombolRating")) << "the icons are put away";
        for (const char* onTaskbar : {"NamaOS", "HariPC", "TombolLaporBug", "TombolMatikanPC"})
            EXPECT_TRUE(shown(onTaskbar)) << onTaskbar << " under " << opener;
        // Each page is closed by its own button before the next round, because the icons must be
        // back for the next opener to be pressed. The std::string makes == compare the text and
        // not the pointers.
        ASSERT_TRUE(console(std::string("press ") + (opener == std::string("TombolBeliBarang") ? "TombolTutupBeli"
                                                                                               : "TombolTutupPageKaryawan")));
        frames(1);
    }
    ASSERT_TRUE(console("press TombolMatikanPC"));
    frames(1);
    EXPECT_FALSE(shown("PagePC")) << "the taskbar's close still closes the computer";
}

// Top-up customers used to wait for ever; with the shop open and the autoplay
// serving them from the desktop the town's walkers stay few.
TEST(ShopPcLongTest, TwoHoursOfAnOpenShopKeepTheWalkersBounded) {
    testing_support::TestSession session(3, true);
    eng::Scene& scene = session->scene();
    // Two hours of game time in frames: 7200 seconds at 0.02 each make 360000.
    const long frames = static_cast<long>(2 * 3600 / session->frameSeconds());
    size_t most = 0;
    for (long f = 0; f < frames; ++f) {
        session->step();
        // Counting walks the whole scene, so it is done once in 3000 frames, which is a minute of
        // game time.
        if (f % 3000 == 0)
            most = std::max(most, scene.findAll<game::Ai>().size() + scene.findAll<game::Ai1>().size() +
                                      scene.findAll<game::aiJalanJalan>().size());
    }
    // Shows that the shop really was open at the end; a closed shop could keep the counts low for
    // another reason.
    EXPECT_EQ(scene.prefs().getFloat(game::keys::toko), 1);
    EXPECT_LE(most, 30u);
    EXPECT_LE(scene.findWithTag("ff").size(), 2u) << "waiting top-up customers are served";
}

} // namespace
