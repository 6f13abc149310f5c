/*
 * Builds a street kiosk that sells gaming PCs: the body and its shutters, a trigger zone before
 * the counter, and two stacked pages. buildComputerStore joins them around one triggerBeliToko,
 * which holds the pages and the lists of objects for day and night. The front page is built first,
 * then the catalogue it opens, and only then are the shutters added to the night list. Each
 * catalogue row becomes a jualPcSultan seller and a button that calls it.
 */
#include "game/town/computer_store.hpp"

#include <array>
#include <string>

#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/shell/butonCloseUI.hpp"
#include "game/shell/butonOpenUI.hpp"
#include "game/shell/triggerBeliToko.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/store/item_names.hpp"
#include "game/store/jualPcSultan.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

namespace L = layout;
using eng::Vec3;

/// The kiosk's foot, its front to -z, facing the street between two houses and two trees.
const Vec3 kStoreFoot{-388.5f, L::kGroundTop, -446.0f};
const Vec3 kStoreSize{6.0f, 3.2f, 4.0f};
const Vec3 kZoneSize{4.0f, 2.4f, 2.5f};
/// Bought PCs are set down beside the counter, off the zone.
const Vec3 kDelivery{-384.9f, L::kGroundTop + 0.05f, -449.0f};

/// The catalogue: each gaming PC look and its price.
struct PcRow {
    const char* id;
    const char* button;
    float price;
};
constexpr std::array<PcRow, 5> kCatalogue{{
    {"1", "BeliPcSultan1", 900}, {"2", "BeliPcSultan2", 1200}, {"3", "BeliPcSultan3", 1500},
    {"4", "BeliPcSultan4", 2000}, {"5", "BeliPcSultan5", 2500},
}};

constexpr eng::UiRect kFrontPage{340, 150, 600, 380};
// Taken as x, y, width and height, this spans 300 to 980 by 110 to 580, so it covers the whole
// front page, which spans 340 to 940 by 150 to 530.
constexpr eng::UiRect kCataloguePage{300, 110, 680, 470};

/// The kiosk: walls, a lit counter window and its sign; returns the three
/// shutters that come down over its front at night.
std::array<eng::SceneObject*, 3> buildKiosk(eng::Scene& scene) {
    eng::SceneObject* kiosk = scene.create("TokoKomputer");
    kiosk->setLocalPosition(kStoreFoot);
    const Vec3 s = kStoreSize;
    looks::addMeshTo(*kiosk, {nullptr, eng::Shape::Box, {0, s.y / 2, 0}, s},
                     looks::material("TembokKomputer", {0.82f, 0.88f, 0.95f, 1}, textures::plaster(), 0.4f));
    // The drawn box, the collider and the navigation obstacle share one size and one centre,
    // raised by half the height because the kiosk's origin is at its foot: 3.2 high, centre at
    // 1.6. Keep the three alike, or bodies and paths will disagree with the visible wall.
    auto* wall = kiosk->add<eng::BoxCollider>();
    wall->size = s;
    wall->center = {0, s.y / 2, 0};
    auto* cut = kiosk->add<eng::NavObstacle>();
    cut->size = s;
    cut->center = wall->center;
    // The front faces -z, so it lies at local z -2, and subtracting from it moves a part out
    // towards the street.
    const float front = -s.z / 2;
    looks::addPart(scene, *kiosk, "Etalase", {nullptr, eng::Shape::Box, {0, 1.6f, front - 0.02f}, {4.6f, 1.4f, 0.04f}},
                   looks::material("EtalaseKomputer", {0.55f, 0.8f, 1.0f, 1}, nullptr, 0, 0.5f));
    looks::addPart(scene, *kiosk, "Meja", {nullptr, eng::Shape::Box, {0, 0.85f, front - 0.3f}, {4.8f, 0.1f, 0.6f}},
                   looks::material("MejaKomputer", {0.35f, 0.36f, 0.4f, 1}));
    // A blue and white striped awning over the counter.
    for (int i = 0; i < 6; ++i)
        looks::addPart(scene, *kiosk, "Tenda",
                       {nullptr, eng::Shape::Box, {-s.x / 2 + 0.5f + static_cast<float>(i), s.y - 0.25f, front - 0.55f},
                        {1.0f, 0.05f, 1.2f}, {-20, 0, 0}},
                       looks::material("TendaKomputer" + std::to_string(i % 2),
                                       i % 2 ? eng::Color{1, 1, 1, 1} : eng::Color{0.15f, 0.45f, 0.85f, 1}));
    addName(*kiosk, "Toko Komputer");
    eng::SceneObject* sign = addSign(scene, *kiosk, "<b>TOKO KOMPUTER</b>\nPC Sultan", s.y + 0.6f);
    eng::Vec3 signAt = sign->localPosition();
    // addSign is given a height only; the x and y it chose are kept and z alone is moved to the
    // front face.
    signAt.z = front;
    sign->setLocalPosition(signAt);

    std::array<eng::SceneObject*, 3> shutters{};
    const auto metal = looks::material("RolingDoor", {0.55f, 0.57f, 0.6f, 1});
    for (int i = 0; i < 3; ++i) {
        // The centres are -2, 0 and 2 and each panel is 2.06 wide, so neighbours overlap by 0.06
        // and the row reaches just past the 6 wide wall. At 0.65 before the front they clear the
        // counter, whose edge stands out 0.6.
        shutters[i] = looks::addPart(scene, *kiosk, "Rolling" + std::to_string(i),
                                     {nullptr, eng::Shape::Box, {-2.0f + 2.0f * static_cast<float>(i), 1.4f, front - 0.65f},
                                      {2.06f, 2.8f, 0.05f}}, metal)->object();   // overlapping, no light between
        shutters[i]->setActive(false);
    }
    return shutters;
}

/// The catalogue of gaming PCs, over the store's front page.
eng::SceneObject* buildCatalogue(eng::Scene& scene, eng::SceneObject& canvas, triggerBeliToko& store,
                                 eng::SceneObject* pcTemplate, eng::SceneObject& delivery) {
    const eng::UiRect r = kCataloguePage;
    eng::SceneObject* page = pages::page(scene, canvas, "PageKatalogPC", false, r, pages::kPageOverPageColour);   // over the front page
    page->add<eng::ModalPage>();
    pages::label(scene, *page, "JudulKatalogPC", "<b>Katalog PC Sultan</b>", {r.x + 24, r.y + 14, 420, 40}, 26);
    pages::label(scene, *page, "IsiKatalogPC", "Diantar ke depan toko. Bawa pulang ke lapakmu!",
                 {r.x + 24, r.y + 58, r.w - 48, 30}, 16);
    for (size_t i = 0; i < kCatalogue.size(); ++i) {
        const PcRow& row = kCatalogue[i];
        // Three columns, with the row taken by whole-number division: the fifth PC, i = 4, lands
        // in column 1 of row 1, at x 300 + 24 + 216 = 540 and y 110 + 100 + 110 = 320. A seventh
        // entry would start a third row at y 430 and, being 92 high, run into the bottom buttons
        // at y 516.
        const float x = r.x + 24 + 216 * static_cast<float>(i % 3), y = r.y + 100 + 110 * static_cast<float>(i / 3);
        auto* seller = scene.create(std::string("Jual") + row.button, page)->add<jualPcSultan>();
        seller->pcSultan = pcTemplate;
        seller->idPc = row.id;
        seller->harga = row.price;
        seller->titikKirim = &delivery;
        pages::button(scene, *page, {row.button, std::string("PC Sultan ") + row.id + "\n" + priceText(row.price),
                                     {x, y, 200, 92}, {{seller, "klikBeli"}}});
    }
    // Kembali works on this page alone through its butonCloseUI, while Tutup calls close on the
    // store, which holds both pages.
    auto* back = scene.create("KembaliKatalogPC", page)->add<butonCloseUI>();
    back->UI = page;
    pages::buttons(scene, *page,
                   {{"TombolKembaliKatalogPC", "Kembali", {r.x + 24, r.y + r.h - 64, 160, 48}, {{back, "Close"}}},
                    {"TombolTutupKatalogPC", "Tutup", {r.x + r.w - 184, r.y + r.h - 64, 160, 48}, {{&store, "close"}}}});
    return page;
}

/// The store's front page: what it sells by day, a closed notice by night;
/// `showCatalogue` is its button's opener, wired once the catalogue stands.
eng::SceneObject* buildFrontPage(eng::Scene& scene, eng::SceneObject& canvas, triggerBeliToko& store,
                                 butonOpenUI*& showCatalogue) {
    const eng::UiRect r = kFrontPage;
    eng::SceneObject* page = pages::page(scene, canvas, "PageTokoKomputer", false, r);
    page->add<eng::ModalPage>();
    pages::label(scene, *page, "JudulTokoKomputer", "<b>Toko Komputer</b>", {r.x + 24, r.y + 14, 400, 40}, 28);

    // Both halves are children of the page, and the Tutup button sits on the page itself, so it
    // does not depend on which half is shown.
    eng::SceneObject* open = pages::page(scene, *page, "TokoKomputerBuka", false);
    pages::label(scene, *open, "IsiTokoKomputerBuka",
                 "PC rakitan kelas sultan, lima model, lampu warna-warni.\nPajang di lapakmu biar makin keren.\n\n"
                 "Buka pagi sampai sore.",
                 {r.x + 24, r.y + 70, r.w - 48, 150}, 18);
    // The opener has no target yet because the catalogue does not exist; the caller gets it
    // through showCatalogue and must set its UI.
    auto* show = showCatalogue = scene.create("BukaKatalogPC", open)->add<butonOpenUI>();
    pages::button(scene, *open, {"TombolLihatKatalogPC", "Lihat Katalog", {r.x + 24, r.y + r.h - 70, 220, 50}, {{show, "Open"}}});

    eng::SceneObject* closed = pages::page(scene, *page, "TokoKomputerTutup", false);
    pages::label(scene, *closed, "IsiTokoKomputerTutup", "Maaf, toko sudah tutup.\nBuka lagi besok pagi.",
                 {r.x + 24, r.y + 70, r.w - 48, 100}, 20);

    pages::button(scene, *page, {"TombolTutupTokoKomputer", "Tutup", {r.x + r.w - 164, r.y + r.h - 70, 140, 50},
                                 {{&store, "close"}}});
    // These assignments replace what the lists held, so the shutters can be added only after this
    // function has run; added earlier they would be lost.
    store.gerbangPagiSiangSore = {open};
    store.gerbangMalam = {closed};
    return page;
}

} // namespace

triggerBeliToko* buildComputerStore(eng::Scene& scene, eng::SceneObject& canvas) {
    const std::array<eng::SceneObject*, 3> shutters = buildKiosk(scene);

    eng::SceneObject* zone = scene.create("ZonaTokoKomputer");
    zone->layer = scene.layerByName("Ignore Raycast");
    // The zone touches the kiosk's front and rests on the ground: in z it runs from -446 - 2 =
    // -448 out to -450.5, in x from -390.5 to -386.5.
    zone->setLocalPosition({kStoreFoot.x, L::kGroundTop + kZoneSize.y / 2, kStoreFoot.z - kStoreSize.z / 2 - kZoneSize.z / 2});
    auto* volume = zone->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = kZoneSize;
    auto* store = zone->add<triggerBeliToko>();

    eng::SceneObject* delivery = scene.create("KirimanPcSultan");
    delivery->setLocalPosition(kDelivery);
    delivery->setEulerAngles({0, 180, 0});   // the screen towards the street
    // The SaveSystem supplies the PC template, so it has to be in the scene already; without one
    // the catalogue is still built, with a null template in each seller.
    auto* world = scene.findFirst<SaveSystem>();
    // The catalogue comes after the front page, so that it is drawn over it and the
    // front page's veil does not cover its buttons.
    butonOpenUI* showCatalogue = nullptr;
    store->pageToko = buildFrontPage(scene, canvas, *store, showCatalogue);
    store->pageTokoPC = buildCatalogue(scene, canvas, *store, world ? world->pcSultan.get() : nullptr, *delivery);
    showCatalogue->UI = store->pageTokoPC;
    // The night's four gates: the page's closed notice and the three shutters.
    for (eng::SceneObject* s : shutters) store->gerbangMalam.emplace_back(s);
    return store;
}

} // namespace game
