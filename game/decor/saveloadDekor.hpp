#pragma once
// The decoration placement store: makes copies of its template, keeps one
// placement record per copy (each copy's tracker writes its place into it
// after every frame), and writes the list to the preference store as JSON
// under "dekorlokasi" and reads it back to make the copies again.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/decor/ListDekorDiSimpan.hpp"

namespace game {

class saveloadDekor : public eng::BehaviourOf<saveloadDekor> {
public:
    ListDekorDiSimpan data;                  ///< the records of all placed copies
    eng::Ref<eng::SceneObject> dekorPrefab;  ///< the template copied; carries a PembantuSaveDekorasi

    /// How far from the store a new copy may land, and how far it may tilt:
    /// whole numbers from -kSpread up to but not including kSpread.
    static constexpr int kSpread = 10;

    /// The stored placements come back at the start of play, before any
    /// button can save over them.
    void onFirstFrame() override;

    /// A new copy within kSpread units of the store's own place, tilted a little, and its record.
    void SpawnDekor();
    /// Writes the list under "dekorlokasi", replacing what was there.
    void SaveData();
    /// Reads the list from "dekorlokasi" and makes one copy per record; copies
    /// already standing stay, so loading twice makes every copy twice.
    void LoadData();

private:
    eng::SceneObject* place(const std::shared_ptr<Dekor>& record, eng::Vec3 position, eng::Vec3 euler);
};

} // namespace game
