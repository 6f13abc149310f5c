/*
 * Ties a product's life to the systems around it: creation enlists it and makes sure IdSteps runs,
 * shelf contacts retag it, and destruction pays its price if it is for sale at that moment. The
 * price table here also serves the labels.
 */
#include "game/store/Produk.hpp"

#include <array>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/store/id_steps.hpp"
#include "game/store/shelf_sale.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Produk>("Produk");

namespace {
struct PriceRow {
    std::string_view id;
    float price;
};
// The size is bound to kKinds: a row too many does not compile, while a missing one leaves a
// zeroed row, and that product has no price.
constexpr std::array<PriceRow, Produk::kKinds> kSalePrices{{
    {"0", 15},  {"1", 15},  {"2", 10},  {"3", 20},  {"4", 10},  {"5", 15},  {"6", 15},
    {"7", 15},  {"8", 10},  {"9", 10},  {"10", 18}, {"11", 25}, {"12", 25}, {"13", 220},
    {"14", 60}, {"15", 10}, {"16", 20}, {"17", 20}, {"18", 12}, {"19", 35}, {"20", 15},
    {"21", 13}, {"22", 12}, {"23", 12}, {"24", 10}, {"25", 15},
}};
} // namespace

// Ids are compared as text, so "7" finds 15 but "07" finds nothing.
std::optional<float> salePrice(std::string_view id) {
    for (const PriceRow& row : kSalePrices)
        if (row.id == id) return row.price;
    return std::nullopt;
}

void Produk::onCreate() {
    enlist(this);
    IdSteps::ensureIn(world());
}

void Produk::onSettingChanged() { IdSteps::noteChanged(*this); }

void Produk::onContactBegin(eng::SceneObject& other) { retagOnShelfContact(*object(), other, true); }

void Produk::onContactEnd(eng::SceneObject& other) { retagOnShelfContact(*object(), other, false); }

void Produk::onDestroy() {
    // The price is decided now, from the id alone: who destroyed the product
    // and where it stood play no part.
    if (isForSale(*object())) paySale(world(), salePrice(name));
    delist(this);
}

} // namespace game
