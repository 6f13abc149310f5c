#include "game/decor/saveloadDekor.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/decor/PembantuSaveDekorasi.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<saveloadDekor>(
    "saveloadDekor",
    {LAPAK_OP(saveloadDekor, SpawnDekor), LAPAK_OP(saveloadDekor, SaveData), LAPAK_OP(saveloadDekor, LoadData)});

void saveloadDekor::onFirstFrame() { LoadData(); }

void saveloadDekor::SpawnDekor() {
    auto record = std::make_shared<Dekor>();
    // The draws are made in this order: x, z, then the two tilts.
    const int x = random().range(-kSpread, kSpread - 1);
    const int z = random().range(-kSpread, kSpread - 1);
    const int a = random().range(-kSpread, kSpread - 1);
    const int b = random().range(-kSpread, kSpread - 1);
    const eng::Vec3 origin = object()->position();
    if (!place(record, origin + eng::Vec3(x, 0, z), {static_cast<float>(a), 0, static_cast<float>(b)})) return;
    data.barang_dekor.push_back(std::move(record));
}

void saveloadDekor::SaveData() { prefs().setString(keys::dekorlokasi, data.toJson()); }

void saveloadDekor::LoadData() {
    const ListDekorDiSimpan::Read read = data.fromJson(prefs().getString(keys::dekorlokasi));
    if (read == ListDekorDiSimpan::Read::Malformed)
        app().log("dekorlokasi: not a placement list; the placements stay as they were");
    // Only a list read just now is made again: copies of records already in
    // the list stand in the scene, and a second copy would share their record.
    if (read != ListDekorDiSimpan::Read::Replaced) return;
    for (const auto& r : data.barang_dekor)
        place(r, {r->transformx, r->transformy, r->transformz}, {r->rotationx, r->rotationy, r->rotationz});
}

eng::SceneObject* saveloadDekor::place(const std::shared_ptr<Dekor>& record, eng::Vec3 position, eng::Vec3 euler) {
    if (!dekorPrefab) return nullptr;
    eng::SceneObject* copy = world().instantiate(*dekorPrefab, position, eng::quatFromEuler(euler));
    if (auto* tracker = copy->get<PembantuSaveDekorasi>()) {
        tracker->saveloadDekor = this;
        tracker->dekor = record;
    }
    return copy;
}

} // namespace game
