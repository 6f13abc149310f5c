/*
 * Turns one table of five finishes into the floor paint's materials and prices, the two floor
 * renderers the PaintShop component holds, and a hidden page with a swatch, a name and a priced
 * button for each finish. The buttons carry no logic, only the name of an operation on the shop.
 * The materials are made first, because the terrace may fall back on the last of them.
 */
#include "game/town/paint_page.hpp"

#include <array>
#include <string>

#include "engine/scene.hpp"
#include "game/decor/PaintShop.hpp"
#include "game/shell/butonCloseUI.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/page_kit.hpp"
#include "game/town/town_layout.hpp"
#include "game/town/town_textures.hpp"

namespace game {

namespace {

namespace L = layout;
namespace T = textures;

/// A finish: its name on the page, its tint over a pattern, and its price
/// (the last one is free).
struct Finish {
    const char* name;
    eng::Color tint;
    T::TexturePtr (*pattern)();
    float tiling;
    float price;
};

// A row's index ties it to TextureLantai[i], hargaTextureLantai[i] and operation kOps[i], so
// moving a row changes what its button asks for. The free finish has to stay last.
const std::array<Finish, PaintShop::kFinishes> kFinishes{{
    {"Parket Kayu", {0.78f, 0.52f, 0.3f, 1}, T::wood, 0.5f, 100},
    {"Ubin Biru", {0.5f, 0.68f, 0.95f, 1}, T::floorTiles, 0.5f, 200},
    {"Teraso Bata", {0.9f, 0.48f, 0.36f, 1}, T::pavement, 0.7f, 350},
    {"Marmer Krem", {0.97f, 0.9f, 0.74f, 1}, T::plaster, 0.2f, 500},
    {"Semen Polos", {0.66f, 0.66f, 0.68f, 1}, T::asphalt, 0.3f, 0},
}};

/// The terrace under the awning, just above the forecourt: looks only, as the
/// forecourt beneath it carries the walkers.
eng::MeshRenderer* buildTerrace(eng::Scene& scene, const std::shared_ptr<eng::Material>& look) {
    const float doorZ = (L::kShopDoorMinZ + L::kShopDoorMaxZ) / 2;
    eng::SceneObject* terrace = scene.create("LantaiTeras");
    terrace->setPosition({L::kShopMaxX + 1.25f, L::kGroundTop + 0.06f, doorZ});
    return looks::addMeshTo(*terrace, {nullptr, eng::Shape::Box, {0, 0, 0}, {1.9f, 0.03f, 6.4f}}, look);
}

} // namespace

eng::SceneObject* buildPaintShop(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& controls) {
    auto* shop = scene.create("PaintShop")->add<PaintShop>();
    for (size_t i = 0; i < kFinishes.size(); ++i) {
        const Finish& f = kFinishes[i];
        shop->TextureLantai[i] = looks::material(std::string("Lantai") + f.name, f.tint, f.pattern(), f.tiling);
        // Copies 100, 200, 350 and 500; the last row's price never reaches the shop and only makes
        // its button read "Gratis".
        if (i + 1 < kFinishes.size()) shop->hargaTextureLantai[i] = f.price;
    }
    eng::SceneObject* floor = scene.findByName("LantaiToko", true);
    eng::MeshRenderer* sales = floor ? floor->get<eng::MeshRenderer>() : nullptr;
    // The terrace starts out with the sales floor's own material, so the two match. If LantaiToko
    // or its renderer is absent, the first entry is null and the terrace takes the fifth finish.
    shop->lantaiLapakria = {sales, buildTerrace(scene, sales ? sales->material : shop->TextureLantai[4])};

    eng::SceneObject* page = pages::page(scene, canvas, "PagePaintShop", false, {260, 130, 760, 420});
    page->add<eng::ModalPage>();   // covers and blocks what lies under it
    shop->PagePaintShop = page;
    pages::label(scene, *page, "JudulCat", "<b>Cat Lantai Toko</b>", {290, 145, 500, 40}, 28);
    static constexpr const char* kOps[] = {"T1", "T2", "T3", "T4", "T5"};
    for (size_t i = 0; i < kFinishes.size(); ++i) {
        const Finish& f = kFinishes[i];
        // These rectangles are not relative to the page: the columns start at 290, 432 and so on
        // to 858, and the last ends at 988, inside the page's right edge at 1020.
        const float x = 290 + 142 * static_cast<float>(i);
        const std::string id = std::to_string(i + 1);
        eng::SceneObject* swatch = pages::page(scene, *page, ("ContohCat" + id).c_str(), true, {x, 200, 130, 130}, f.tint);
        pages::label(scene, *swatch, ("NamaCat" + id).c_str(), f.name, {x, 340, 130, 28}, 17);
        // The cast drops any fraction, so a price of 99.5 would read $99.
        const std::string price = f.price > 0 ? "$" + std::to_string(static_cast<int>(f.price)) : "Gratis";
        pages::button(scene, *page, {("TombolCat" + id).c_str(), price, {x, 375, 130, 48}, {{shop, kOps[i]}}});
    }
    auto* close = scene.create("TutupCat")->add<butonCloseUI>();
    close->UI = page;
    pages::button(scene, *page, {"TombolTutupCat", "Tutup", {860, 480, 140, 48}, {{close, "Close"}}});
    pages::button(scene, controls, {"TombolCatLantai", "Cat Lantai", {1090, 330, 170, 44}, {{shop, "klikPagePaint"}}});
    return page;
}

} // namespace game
