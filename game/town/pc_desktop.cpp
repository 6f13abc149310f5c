#include "game/town/pc_desktop.hpp"

#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/pick_up.hpp"
#include "game/shell/BukaTutupScript.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/Stats.hpp"
#include "game/shell/sewaPenjaga.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "game/shell/butonCloseUI.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/decor_shop.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/stock_templates.hpp"
#include "game/town/town_layout.hpp"

namespace game {

namespace {

namespace L = layout;
using eng::Vec3;
using pages::ButtonDesc;

// The computer stands on the counter, facing the player's side of it.
const Vec3 kMonitor{-425.0f, L::kGroundTop + 1.45f, -467.0f};
const Vec3 kZoneFoot{-426.9f, L::kGroundTop, -467.0f};
const Vec3 kZoneSize{1.4f, 2.2f, 1.8f};

// The desktop is drawn as a monitor: a bezel, the screen, a taskbar.
constexpr eng::UiRect kBezel{150, 40, 980, 640};
constexpr eng::UiRect kScreen{170, 60, 940, 560};
constexpr eng::UiRect kTaskbar{170, 572, 940, 48};
// A window stands left on the screen and the shop's switch low on its right:
// the messages stack down the screen's top right, over the desktop, and must
// never lie on a window's close or on the switch.
constexpr eng::UiRect kWindow{200, 110, 680, 430};
constexpr eng::UiRect kBuyingPage{180, 70, 900, 494};
constexpr eng::Color kScreenBlue{0.1f, 0.32f, 0.52f, 1};
constexpr eng::Color kWindowColor{0.93f, 0.94f, 0.96f, 0.98f};

void buildComputer(eng::Scene& scene) {
    eng::SceneObject* pc = scene.create("KomputerToko");
    pc->setPosition(kMonitor);
    pc->setEulerAngles({0, -90, 0});   // the screen faces -x, towards the player's side
    looks::addMeshTo(*pc, {nullptr, eng::Shape::Box, {0, 0, 0}, {0.9f, 0.55f, 0.06f}}, looks::material("Monitor", {0.12f, 0.12f, 0.14f, 1}));
    looks::addPart(scene, *pc, "Layar", {nullptr, eng::Shape::Box, {0, 0.02f, -0.035f}, {0.8f, 0.45f, 0.01f}},
                   looks::material("LayarMenyala", {0.35f, 0.6f, 0.9f, 1}, nullptr, 0, 1));
    looks::addPart(scene, *pc, "Kaki", {nullptr, eng::Shape::Box, {0, -0.33f, 0.05f}, {0.1f, 0.2f, 0.1f}},
                   looks::material("KakiMonitor", {0.2f, 0.2f, 0.22f, 1}));
    pc->add<eng::BoxCollider>()->size = {0.9f, 0.55f, 0.1f};
    addName(*pc, "Komputer Toko");

    // Stepping behind the counter opens the desktop.
    eng::SceneObject* zone = scene.create("ZonaKomputer");
    zone->tag = tags::pc;
    zone->layer = scene.layerByName("Ignore Raycast");
    zone->setPosition({kZoneFoot.x, kZoneFoot.y + kZoneSize.y / 2, kZoneFoot.z});
    auto* box = zone->add<eng::BoxCollider>();
    box->size = kZoneSize;
    box->isTrigger = true;
}

/// A red board over the door that tells passers-by the shop is closed.
eng::SceneObject* buildClosedBanner(eng::Scene& scene) {
    auto board = std::make_shared<eng::Texture>();
    board->name = "PapanTutup";
    board->width = 256;
    board->height = 64;
    board->repeat = false;
    for (int i = 0; i < board->width * board->height; ++i) board->rgba.insert(board->rgba.end(), {200, 30, 30, 255});
    board->texts.push_back({"TOKO TUTUP", {128, 32}, 34, {1, 1, 1, 1}, true});
    eng::SceneObject* banner = scene.create("BannerTokoTutup");
    // It hangs in the doorway's top, before the door frame and wholly under
    // the awning, so the awning's edge hides none of it from the street.
    banner->setPosition({L::kShopMaxX + 0.55f, L::kGroundTop + 2.95f, (L::kShopDoorMinZ + L::kShopDoorMaxZ) / 2});
    banner->setEulerAngles({0, -90, 0});
    auto* mesh = looks::addMeshTo(*banner, {nullptr, eng::Shape::Box, {0, 0, 0}, {3.2f, 0.8f, 0.05f}},
                                  looks::material("PapanTutup", {1, 1, 1, 1}, board, 0, 0.6f));
    mesh->castShadows = false;
    return banner;
}

/// A window on the desktop with a title and a close button.
eng::SceneObject* window(eng::Scene& scene, eng::SceneObject& parent, const char* name, const std::string& title) {
    eng::SceneObject* page = pages::page(scene, parent, name, false, kWindow, kWindowColor);
    pages::label(scene, *page, (std::string("Judul") + name).c_str(), "<color=#1b2a3a><b>" + title + "</b></color>",
                 {kWindow.x + 20, kWindow.y + 12, 500, 36}, 24);
    auto* close = scene.create(std::string("Tutup") + name)->add<butonCloseUI>();
    close->UI = page;
    pages::button(scene, *page, {(std::string("TombolTutup") + name).c_str(), "X",
                                 {kWindow.x + kWindow.w - 56, kWindow.y + 10, 44, 36}, {{close, "Close"}}});
    return page;
}

void text(eng::Scene& scene, eng::SceneObject& page, const char* name, const std::string& body, float y, float size = 18) {
    pages::label(scene, page, name, "<color=#1b2a3a>" + body + "</color>", {kWindow.x + 24, y, kWindow.w - 48, 200}, size);
}

// The pages the desktop opens that belong to the computer alone.
void buildOwnPages(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& desktop, UiPCSystem& pc) {
    const float body = kWindow.y + 70;
    pc.KaryawanPage = window(scene, desktop, "PageKaryawan", "Karyawan");
    text(scene, *pc.KaryawanPage, "IsiKaryawan", "Satpam toko menjaga barang dari pencuri.", body);
    auto* hiring = scene.create("SewaPenjaga", pc.KaryawanPage.get())->add<sewaPenjaga>();
    hiring->statusTXT = pages::label(scene, *pc.KaryawanPage, "StatusSatpam", "", {kWindow.x + 24, body + 50, kWindow.w - 48, 60}, 18);
    hiring->statusTXT->color = {0.1f, 0.16f, 0.23f, 1};
    hiring->tombolSewa = pages::button(scene, *pc.KaryawanPage, {"TombolSewaSatpam", "Sewa Satpam", {kWindow.x + 24, body + 150, 200, 48},
                                                                  {{hiring, "klikSewa"}}})->get<eng::Button>();

    pc.RatingPage = window(scene, desktop, "PageRating", "Rating Toko");
    text(scene, *pc.RatingPage, "IsiRating",
         "<b>4,6 / 5</b>  dari pelanggan sekitar\n\n"
         "\"Barangnya lengkap, kasirnya ramah.\"\n"
         "\"Rak rapi, harga pas di kantong.\"\n"
         "\"Top up game cepat, mantap!\"", body);

    pc.OnlenPage = window(scene, desktop, "PageOnlen", "Toko Online");
    text(scene, *pc.OnlenPage, "IsiOnlen",
         "Lapakria segera buka di internet.\nSementara itu, ikuti kabarnya lewat #Lapakria.", body);
    pages::button(scene, *pc.OnlenPage, {"TombolOnlenTagar", "#Lapakria", {kWindow.x + 24, body + 110, 200, 48},
                                         {{&pc, "klikPlaylist"}}});

    // These stand on the canvas itself: the zone's close hides them by name of role.
    pc.topUpPage = window(scene, canvas, "PageTopUp", "Top Up Game");
    text(scene, *pc.topUpPage, "IsiTopUp", "Pelanggan yang menunggu di kasir ingin top up diamond.\nHarga: $10", body);
    pages::button(scene, *pc.topUpPage, {"TombolTopUpFF", "Top Up", {kWindow.x + 24, body + 100, 200, 52},
                                         {{&pc, "klikTopUpFF"}}});

    pc.pageYutub = window(scene, canvas, "PageYutub", "Video");
    text(scene, *pc.pageYutub, "IsiYutub", "Video terbaru dari pembuat Lapakria.", body);
    pages::buttons(scene, *pc.pageYutub,
                   {{"TombolKanal", "Buka Channel", {kWindow.x + 24, body + 60, 220, 48}, {{&pc, "klikYT"}}},
                    {"TombolTagar", "Video #Lapakria", {kWindow.x + 264, body + 60, 220, 48}, {{&pc, "klikPlaylist"}}}});

    // The trader's video: watched once, it takes its desktop entry along.
    pc.pageKemal = window(scene, canvas, "PageKemal", "Video Kemal");
    text(scene, *pc.pageKemal, "IsiKemal", "Video baru dari Kemal Slebew: THE TRADER.", body);
    auto* entryGone = scene.create("TutupEntriKemal")->add<butonCloseUI>();
    entryGone->UI = scene.findByName(kTraderEntryName, true);
    pages::button(scene, *pc.pageKemal, {"TombolVideoKemal", "Tonton", {kWindow.x + 24, body + 60, 200, 48},
                                         {{&pc, "misiKemalYT"}, {entryGone, "Close"}}});

    pc.pageInviteGengCaakar = window(scene, canvas, "PageUndanganCaakar", "Undangan");
}

/// The buying page, opened from the desktop: budget PC goods batches and the shelf shop.
eng::SceneObject* buildBuyingPage(eng::Scene& scene, eng::SceneObject& canvas) {
    // On the desktop's screen, above its taskbar.
    eng::SceneObject* buying = pages::page(scene, canvas, "PageBeliBarang", false, kBuyingPage);
    buying->add<eng::ModalPage>();   // covers and blocks what lies under it
    pages::label(scene, *buying, "JudulBeli", "<b>Beli Barang</b>", {200, 80, 400, 40}, 26);
    makeItemButtons(scene, *buying, makeBudgetPcTemplate(scene));
    makeShelfButtons(scene, *buying, makeShelfTemplate(scene));
    auto* close = scene.create("TutupBeliBarang")->add<butonCloseUI>();
    close->UI = buying;
    // At the foot of the page, beside the shelves, clear of the messages at the top right.
    const eng::UiRect closeRect{kBuyingPage.x + kBuyingPage.w - 120, kBuyingPage.y + kBuyingPage.h - 60, 100, 44};
    pages::button(scene, *buying, {"TombolTutupBeli", "Tutup", closeRect, {{close, "Close"}}});
    return buying;
}

void buildDesktopButtons(eng::Scene& scene, eng::SceneObject& desktop, eng::SceneObject& taskbar, UiPCSystem& pc,
                         BukaTutupScript& shop) {
    struct Icon {
        const char* name;
        const char* text;
        const char* op;
    };
    static constexpr Icon kIcons[] = {
        {"TombolBeliBarang", "Beli Barang", "klikPage_Belanja"}, {"TombolKaryawan", "Karyawan", "klikPage_karyaWan"},
        {"TombolRating", "Rating", "klikPage_Rating"},           {"TombolCatPC", "Cat Lantai", "PaintPagePC"},
        {"TombolOnlen", "Toko Online", "PageShopOnlen"},         {"TombolTopUp", "Top Up Game", "klikPageFF"},
        {"TombolVideo", "Video", "KlikNyutuPage"},               {"TombolUndangan", "Undangan", "klikUndanganCaakar"},
        {kTraderEntryName, "Kemal Slebew", "klikPageKemal"},
    };
    for (size_t i = 0; i < std::size(kIcons); ++i) {
        const float x = kScreen.x + 30 + 160 * static_cast<float>(i % 4), y = kScreen.y + 70 + 110 * static_cast<float>(i / 4);
        pages::button(scene, desktop, {kIcons[i].name, kIcons[i].text, {x, y, 140, 90}, {{&pc, kIcons[i].op}}});
    }
    // The gang's invitation shows on the desktop only once the story reaches it.
    scene.findByName("TombolUndangan", true)->setActive(false);
    // So does the trader's video entry, once the pair in front of the shop has talked.
    scene.findByName(kTraderEntryName, true)->setActive(false);

    pages::label(scene, desktop, "JudulToko", "<b>Toko</b>", {kScreen.x + 700, kScreen.y + 250, 200, 30}, 20);
    const eng::UiRect switchRect{kScreen.x + 700, kScreen.y + 285, 200, 60};
    shop.tombolBuka = pages::button(scene, desktop, {"TombolBukaToko", "Buka Toko", switchRect, {{&shop, "klikBukaToko"}}});
    shop.tombolTutup = pages::button(scene, desktop, {"TombolTutupToko", "Tutup Toko", switchRect, {{&shop, "klikTutupoko"}}});
    shop.tombolTutup->setActive(false);

    // The taskbar stays while a window is open: no window reaches down to it.
    pages::label(scene, taskbar, "NamaOS", "<b>Lapakria OS</b>", {kTaskbar.x + 14, kTaskbar.y + 4, 200, 24}, 16);
    // The day and weather when the computer was first switched on: the copies are not refreshed.
    auto* stats = scene.create("StatsPC", &taskbar)->add<Stats>();
    stats->dayTXT = pages::label(scene, taskbar, "HariPC", "", {kTaskbar.x + 14, kTaskbar.y + 26, 110, 20}, 13);
    stats->cycleTXT = pages::label(scene, taskbar, "CuacaPC", "", {kTaskbar.x + 130, kTaskbar.y + 26, 200, 20}, 13);
    pages::buttons(scene, taskbar,
                   {{"TombolChannel", "Channel", {kTaskbar.x + 360, kTaskbar.y + 6, 130, 36}, {{&pc, "klikYT"}}},
                    {"TombolPlaylist", "#Lapakria", {kTaskbar.x + 500, kTaskbar.y + 6, 130, 36}, {{&pc, "klikPlaylist"}}},
                    {"TombolLaporBug", "Lapor Bug", {kTaskbar.x + 640, kTaskbar.y + 6, 130, 36}, {{&pc, "reportBug"}}}});
}

} // namespace

UiPCSystem* buildShopComputer(eng::Scene& scene, eng::SceneObject& canvas, BukaTutupScript& shopSwitch) {
    buildComputer(scene);
    shopSwitch.bannerTokoClosed = buildClosedBanner(scene);
    auto* pc = scene.create("UiPCSystem")->add<UiPCSystem>();
    eng::SceneObject* desktop = pages::page(scene, canvas, "PagePC", false, kBezel, {0.1f, 0.1f, 0.12f, 1});
    desktop->add<eng::ModalPage>();   // covers and blocks what lies under it
    pages::page(scene, *desktop, "LayarPC", true, kScreen, kScreenBlue);
    eng::SceneObject* taskbar = pages::page(scene, *desktop, "TaskbarPC", true, kTaskbar, {0.06f, 0.08f, 0.12f, 0.95f});
    pc->isiDesktop = pages::page(scene, *desktop, "IsiDesktop", true);
    buildDesktopButtons(scene, *pc->isiDesktop, *taskbar, *pc, shopSwitch);
    buildOwnPages(scene, canvas, *desktop, *pc);
    pc->BelanjaPage = buildBuyingPage(scene, canvas);
    return pc;
}

PlayerZones* wirePlayerZones(eng::Scene& scene, eng::SceneObject& body) {
    auto* zones = body.add<pick_up>();
    zones->uiPC = scene.findByName("PagePC", true);
    zones->uiAnalog = scene.findByName("UiControl", true);
    zones->pageDekor = scene.findByName(kDecorPageName, true);
    auto pcs = scene.findAll<UiPCSystem>(true);
    auto menus = scene.findAll<MenuSystem>(true);
    if (!pcs.empty() && !menus.empty()) {
        // The paint and video pages are the menu's; the desktop opens them too.
        pcs.front()->PaintPage = menus.front()->pagePaint;
        menus.front()->pageYutub = pcs.front()->pageYutub;
    }
    // The desktop's own close, for a player who stays behind the counter.
    if (eng::SceneObject* taskbar = scene.findByName("TaskbarPC", true))
        pages::button(scene, *taskbar, {"TombolMatikanPC", "Tutup", {kTaskbar.x + 800, kTaskbar.y + 6, 126, 36}, {{zones, "closePC"}}});
    return zones;
}

} // namespace game
