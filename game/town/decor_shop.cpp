#include "game/town/decor_shop.hpp"

#include <array>
#include <string>

#include "engine/nav/nav_box.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/PembantuSaveDekorasi.hpp"
#include "game/decor/decor_names.hpp"
#include "game/decor/jualDekor.hpp"
#include "game/decor/saveloadDekor.hpp"
#include "game/decor/systemJualanDekorasi.hpp"
#include "game/shell/butonCloseUI.hpp"
#include "game/store/item_names.hpp"
#include "game/town/decor_looks.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/labels.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

namespace L = layout;
namespace T = textures;
using eng::Vec3;

/// One seller counter: what it sells, for how much, where it delivers and
/// where it stands (x, z on the ground).
struct CounterRow {
    const char* id;
    float price;
    float toko;
    float x, z;
};
// Beside each delivery point, a row of stalls that the player reaches from the
// street; the pieces fall behind them or beside them, clear of the player. The
// north row leaves the shelf delivery mark free: a bought shelf lands there.
constexpr std::array<CounterRow, 9> kCounters{{
    {"0", 40, 0, -396.2f, -489.5f},  {"7", 80, 0, -394.2f, -489.5f},  {"8", 60, 0, -392.2f, -489.5f},
    {"9", 120, 0, -390.2f, -489.5f}, {"14", 150, 0, -388.2f, -489.5f},
    {"10", 200, 1, -354.0f, -454.2f}, {"11", 90, 1, -352.0f, -454.2f}, {"12", 70, 1, -343.0f, -454.2f},
    {"13", 250, 1, -341.0f, -454.2f},
}};

/// The shop's six pieces, in button order (ids 1 to 6).
struct ShopRow {
    const char* button;
    const char* operation;
    float price;
};
constexpr std::array<ShopRow, 6> kShopRows{{
    {"BeliBungaSuket", "BeliBungaSuket", 25},   {"BeliBungaJari", "BeliBungaJari", 35},
    {"BeliBungaPipi", "BeliBungaPipi", 45},     {"BeliBungaJariEmas", "BeliBungaJariEmas", 300},
    {"BeliSingaBatu", "BeliSingaBatu", 400},    {"BeliSingaEmas", "BeliSingaEmas", 1500},
}};

const Vec3 kStallSize{1.6f, 0.9f, 0.8f};
/// The kiosk's foot, its front to -z. It stands a little west of the shop's
/// delivery point, so the pieces land beside its zone, off the player's way.
const Vec3 kShopCentre{-357.0f, L::kGroundTop, -397.5f};
const Vec3 kShopSize{7.0f, 3.4f, 4.0f};
const Vec3 kZoneSize{7.0f, 2.4f, 3.0f};
const Vec3 kGardenPlot{-334.0f, L::kGroundTop + 0.1f, -400.0f};   ///< the placement store's place

/// A solid box of the town that walkers go round.
eng::BoxCollider* addSolid(eng::SceneObject& obj, Vec3 size, Vec3 centre) {
    auto* box = obj.add<eng::BoxCollider>();
    box->size = size;
    box->center = centre;
    auto* cut = obj.add<eng::NavObstacle>();
    cut->size = size;
    cut->center = centre;
    return box;
}

/// A stall the hand presses: a wooden table (tag "interaksi") showing the piece it sells.
void addCounter(eng::Scene& scene, eng::SceneObject* decor, const CounterRow& row) {
    const std::string name = "JualDekor" + std::string(row.id);
    eng::SceneObject* stall = scene.create(name);
    stall->tag = tags::interaksi;
    stall->setLocalPosition({row.x, L::kGroundTop, row.z});
    looks::addMeshTo(*stall, {nullptr, eng::Shape::Box, {0, kStallSize.y / 2, 0}, kStallSize},
                     looks::material(name, {0.62f, 0.45f, 0.3f, 1}, T::wood(), 0.8f));
    looks::addPart(scene, *stall, "Taplak", {nullptr, eng::Shape::Box, {0, kStallSize.y + 0.01f, 0}, {1.0f, 0.02f, 0.6f}},
                   looks::material(name + "Taplak", {0.85f, 0.2f, 0.25f, 1}));
    eng::SceneObject* shown = addDecorLook(scene, *stall, std::stoi(row.id), name + "Contoh");
    shown->setLocalPosition({0, kStallSize.y + 0.02f, 0});
    addSolid(*stall, kStallSize, {0, kStallSize.y / 2, 0});
    const std::string title = decorName(row.id);
    addName(*stall, title, priceText(row.price));
    addSign(scene, *stall, "<b>" + title + "</b>\n" + priceText(row.price), kStallSize.y + 0.9f);
    auto* seller = stall->add<jualDekor>();
    seller->dekor = decor;
    seller->typeDekor = row.id;
    seller->harga = row.price;
    seller->toko = row.toko;
}

/// The kiosk: plaster walls (tag "tembok"), an awning, a sign, and the six
/// pieces it sells in its window.
void addKiosk(eng::Scene& scene) {
    eng::SceneObject* kiosk = scene.create("TokoDekorasi");
    kiosk->tag = tags::tembok;
    kiosk->setLocalPosition(kShopCentre);
    const Vec3 s = kShopSize;
    looks::addMeshTo(*kiosk, {nullptr, eng::Shape::Box, {0, s.y / 2, 0}, s},
                     looks::material("TembokDekorasi", {0.96f, 0.86f, 0.9f, 1}, T::plaster(), 0.4f));
    addSolid(*kiosk, s, {0, s.y / 2, 0});
    const float front = -s.z / 2;
    for (int i = 0; i < 7; ++i)
        looks::addPart(scene, *kiosk, "Tenda",
                       {nullptr, eng::Shape::Box, {-s.x / 2 + 0.5f + static_cast<float>(i), s.y - 0.2f, front - 0.6f},
                        {1.0f, 0.05f, 1.3f}, {-20, 0, 0}},
                       looks::material("Tenda" + std::to_string(i % 2), i % 2 ? eng::Color{1, 1, 1, 1} : eng::Color{0.9f, 0.3f, 0.5f, 1}));
    looks::addPart(scene, *kiosk, "Etalase", {nullptr, eng::Shape::Box, {0, 1.5f, front - 0.02f}, {5.2f, 1.6f, 0.04f}},
                   looks::material("EtalaseDekorasi", {0.7f, 0.85f, 0.95f, 1}, nullptr, 0, 0.15f));
    looks::addPart(scene, *kiosk, "RakEtalase", {nullptr, eng::Shape::Box, {0, 0.85f, front - 0.25f}, {5.4f, 0.08f, 0.5f}},
                   looks::material("RakEtalase", {0.55f, 0.38f, 0.22f, 1}, T::wood(), 0.8f));
    for (int id = 1; id <= 6; ++id) {
        eng::SceneObject* shown = addDecorLook(scene, *kiosk, id, "EtalaseDekor" + std::to_string(id));
        shown->setLocalPosition({-2.25f + 0.9f * static_cast<float>(id - 1), 0.89f, front - 0.25f});
        // Facing the street; the lions turned to show their profile.
        shown->setLocalEulerAngles({0, id >= 5 ? 130.0f : 180.0f, 0});
    }
    eng::SceneObject* sign = addSign(scene, *kiosk, "<b>TOKO DEKORASI</b>\nBunga & Patung", s.y + 0.6f);
    eng::Vec3 signAt = sign->localPosition();
    signAt.z = front;
    sign->setLocalPosition(signAt);
}

/// The shop's page: its six pieces, the garden plot's three buttons and a close button.
void addShopPage(eng::Scene& scene, eng::SceneObject& canvas, systemJualanDekorasi& shop,
                              saveloadDekor& store) {
    eng::SceneObject* page = pages::page(scene, canvas, kDecorPageName, false, {240, 120, 800, 460});
    page->add<eng::ModalPage>();   // covers and blocks what lies under it
    pages::label(scene, *page, "JudulDekorasi", "<b>Toko Dekorasi</b>", {270, 135, 500, 40}, 28);
    for (size_t i = 0; i < kShopRows.size(); ++i) {
        const ShopRow& row = kShopRows[i];
        const float x = 270 + 250 * static_cast<float>(i % 3), y = 195 + 110 * static_cast<float>(i / 3);
        const std::string text = decorName(std::to_string(i + 1)) + "\n" + priceText(row.price);
        pages::button(scene, *page, {row.button, text, {x, y, 230, 90}, {{&shop, row.operation}}});
        shop.hargaDekor[i] = row.price;
    }
    pages::label(scene, *page, "JudulTaman", "Lampu taman di kebun sebelah:", {270, 425, 500, 30}, 18);
    pages::buttons(scene, *page,
                   {{"TombolLampuTaman", "Pasang Lampu", {270, 460, 230, 48}, {{&store, "SpawnDekor"}}},
                    {"TombolSimpanTaman", "Simpan Letak", {520, 460, 230, 48}, {{&store, "SaveData"}}},
                    {"TombolMuatTaman", "Muat Letak", {770, 460, 230, 48}, {{&store, "LoadData"}}}});
    auto* close = scene.create("TutupDekorasi")->add<butonCloseUI>();
    close->UI = page;
    // At the page's foot, clear of the messages at the top right.
    pages::button(scene, *page, {"TombolTutupDekorasi", "Tutup", {870, 522, 130, 44}, {{close, "Close"}}});
}

/// The zone in front of the kiosk (tag "jualDekor"): the player's zone
/// behaviour frees the cursor and shows the shop's page (named kDecorPageName)
/// while the player stands in it.
void addZone(eng::Scene& scene) {
    eng::SceneObject* zone = scene.create("ZonaDekorasi");
    zone->tag = tags::jualDekor;
    zone->layer = scene.layerByName("Ignore Raycast");
    zone->setLocalPosition({kShopCentre.x, L::kGroundTop + kZoneSize.y / 2, kShopCentre.z - kShopSize.z / 2 - kZoneSize.z / 2});
    auto* volume = zone->add<eng::BoxCollider>();
    volume->isTrigger = true;
    volume->size = kZoneSize;
}

/// The garden lamp the placement store sets out: a post with a glowing globe.
eng::SceneObject* makeGardenLampTemplate(eng::Scene& scene) {
    eng::SceneObject* lamp = scene.createTemplate("LampuTaman");
    lamp->tag = tags::dekor;
    const auto metal = looks::material("TiangLampuTaman", {0.2f, 0.22f, 0.2f, 1});
    looks::addMeshTo(*lamp, {nullptr, eng::Shape::Cylinder, {0, 0.03f, 0}, {0.28f, 0.06f, 0.28f}}, metal);
    looks::addPart(scene, *lamp, "Tiang", {nullptr, eng::Shape::Cylinder, {0, 0.5f, 0}, {0.06f, 0.9f, 0.06f}}, metal);
    looks::addPart(scene, *lamp, "Bola", {nullptr, eng::Shape::Sphere, {0, 1.05f, 0}, {0.26f, 0.26f, 0.26f}},
                   looks::material("BolaLampuTaman", {1, 0.92f, 0.6f, 1}, nullptr, 0, 0.8f));
    auto* box = lamp->add<eng::BoxCollider>();
    box->size = {0.28f, 1.2f, 0.28f};
    box->center = {0, 0.6f, 0};
    lamp->add<eng::RigidBody>()->mass = 4;
    lamp->add<PembantuSaveDekorasi>();
    addName(*lamp, "Lampu Taman");
    return lamp;
}

} // namespace

void buildDecorations(eng::Scene& scene, eng::SceneObject& canvas) {
    eng::SceneObject* decor = makeDecorTemplate(scene);
    for (const CounterRow& row : kCounters) addCounter(scene, decor, row);

    addKiosk(scene);
    auto* shop = scene.create("SystemJualanDekorasi")->add<systemJualanDekorasi>();
    shop->dekor = decor;
    eng::SceneObject* plot = scene.create("KebunDekor");
    plot->setLocalPosition(kGardenPlot);
    auto* store = plot->add<saveloadDekor>();
    store->dekorPrefab = makeGardenLampTemplate(scene);
    addShopPage(scene, canvas, *shop, *store);
    addZone(scene);
}

} // namespace game
