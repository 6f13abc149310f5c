/*
 * The first touch plays the particles and schedules the burst by its registered name. The burst
 * writes random ids into the templates before it copies any of them, then destroys the crate.
 */
#include "game/minigames/PrizeDrop.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Foto.hpp"
#include "game/store/KardusProduk.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PrizeDrop>(
    "PrizeDrop", {LAPAK_OP(PrizeDrop, meledak), LAPAK_OP(PrizeDrop, hadiahAcak)});

using F = PrizeDrop::IdRange::Field;
// Row i belongs to template i; templates 6 to 9 have no row and keep their ids.
const std::array<PrizeDrop::IdRange, 6> PrizeDrop::kIdRanges{{
    {F::FotoName, 0, 14},
    {F::FotoName, 5, 9},
    {F::BoxProductType, 0, 24},
    {F::BoxProductType, 0, 24},
    {F::FotoName, 0, 14},
    {F::FotoName, 2, 6},
}};

// The steps add up: from the crate's first position the prizes appear at (0,2,0), (1,4,0), (1,6,1)
// and (3,8,1). The ranges overlap, so one template may come twice.
const std::array<PrizeDrop::PrizeStep, 4> PrizeDrop::kPrizeSteps{{
    {0, 9, {0, 2, 0}},
    {3, 9, {1, 2, 0}},
    {5, 9, {0, 2, 1}},
    {7, 9, {2, 2, 0}},
}};

void PrizeDrop::onFirstFrame() {
    partikel = object()->get<eng::ParticleSystem>();
    object()->rotate({-90, 0, 0});
}

void PrizeDrop::onTriggerEnter(eng::SceneObject& other) {
    // The crate stays touchable during the delay; this flag keeps a second touch from scheduling
    // another burst.
    if (ready || other.tag != tags::Player) return;
    if (partikel) partikel->play();
    invoke("meledak", kBurstDelay);
    ready = true;
}

void PrizeDrop::hadiahAcak() {
    for (size_t i = 0; i < kIdRanges.size(); ++i) {
        const IdRange& r = kIdRanges[i];
        const std::string id = std::to_string(random().range(r.least, r.most));
        // A missing template or behaviour skips its row.
        if (!prizeNya[i]) continue;
        if (r.field == F::FotoName) {
            if (auto* piece = prizeNya[i]->get<Foto>()) piece->name = id;
        } else if (auto* box = prizeNya[i]->get<KardusProduk>()) {
            box->jenisTypeNamaProduk = id;
        }
    }
}

void PrizeDrop::meledak() {
    playSfx(world(), &SfxManager::sfxPopUp);
    hadiahAcak();
    for (const PrizeStep& p : kPrizeSteps) {
        const auto& prize = prizeNya[static_cast<size_t>(random().range(p.least, p.most))];
        // The crate itself moves, even for a missing prize, which leaves a gap in the stack.
        object()->setPosition(object()->position() + p.step);
        if (prize) world().instantiate(*prize, object()->position(), eng::Quat(1, 0, 0, 0));
    }
    world().destroy(object());
}

} // namespace game
