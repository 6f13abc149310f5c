/*
 * Turns the id held by a neighbouring component into the name and price text of the object's
 * namaInfo. IdSteps drives the work: relabel asks idNow for the id, which finds the holder through
 * findIdHolder and remembers it, and label then writes the text for the kind.
 */
#include "game/store/LabelById.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/look_by_id.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/decor_names.hpp"
#include "game/player/namaInfo.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Rak.hpp"
#include "game/store/item_names.hpp"
#include "game/store/id_steps.hpp"
#include "game/store/rakJualBeli.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<LabelById>("LabelById");

void LabelById::onCreate() { IdSteps::ensureIn(world()); }

void LabelById::relabel() {
    const std::string& id = idNow();
    // done_ forces the first labelling even if the id is still empty, since labelled_ starts out
    // empty too.
    if (done_ && sameId(id, labelled_)) return;
    labelled_ = id;   // a copy first: labelling may not touch the holder's id
    label(labelled_);
    done_ = true;
}

const std::string& LabelById::idNow() {
    // Static, so the returned reference stays valid when there is no holder.
    static const std::string none;
    const eng::Scene& scene = world();
    // A new scene or kind always causes a new search; a changed structure version does so only
    // while no holder is known.
    if (holder_.scene != &scene || holder_.kind != kind || (!holder_.id && holder_.structure != scene.structureVersion())) {
        holder_.id = findIdHolder();
        holder_.scene = &scene;
        holder_.structure = scene.structureVersion();
        holder_.kind = kind;
    }
    return holder_.id ? *holder_.id : none;
}

const std::string* LabelById::findIdHolder() const {
    switch (kind) {
    // The address of the component's own string is returned, not a copy, so later id changes are
    // seen without another search.
    case Kind::Product: if (auto* p = object()->get<Produk>()) return &p->name.get(); break;
    case Kind::Shelf: if (auto* r = object()->get<Rak>()) return &r->name; break;
    case Kind::BudgetPc: if (auto* f = object()->get<Fish>()) return &f->name; break;
    case Kind::Decor: if (auto* d = object()->get<Foto>()) return &d->name; break;
    }
    return nullptr;
}

void LabelById::label(const std::string& id) {
    auto* info = object()->get<namaInfo>();
    if (!info) return;
    // Cleared first, so an id without a price does not keep the price of the previous one.
    info->harga.reset();
    switch (kind) {
    case Kind::Product:
        info->namaObject = productName(id);
        if (auto price = salePrice(id)) info->harga = priceText(*price);
        break;
    case Kind::Shelf: {
        const std::optional<int> n = idNumber(id);
        // Ids count from 0 and labels from 1: id "4" reads "Rak 5" and takes its price from
        // hargaRak[4]. An id that is no number gives plain "Rak" without a price.
        info->namaObject = n ? "Rak " + std::to_string(*n + 1) : "Rak";
        // The shelf shop's prices, for the kinds it sells.
        if (auto* shop = world().findFirst<rakJualBeli>(); shop && n && *n >= 0 &&
                                                           static_cast<size_t>(*n) < shop->hargaRak.size())
            info->harga = priceText(shop->hargaRak[static_cast<size_t>(*n)]);
        break;
    }
    case Kind::BudgetPc:
        info->namaObject = "PC Kentang " + id;
        info->harga = priceText(Fish::kLeastPrice) + "-" + std::to_string(Fish::kLeastPrice + Fish::kPriceSpread);
        break;
    case Kind::Decor: info->namaObject = decorName(id); break;
    }
}

} // namespace game
