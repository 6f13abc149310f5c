/*
 * Builds the save records by passing each kind of placed thing through one template that reads its
 * name and its object's pose. The constructors fill only the PlacedRecord base, so the kinds
 * differ in type and class name but not in content.
 */
#include "game/store/save_records.hpp"

#include "engine/scene_object.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/Rak.hpp"

namespace game {

namespace {
// T must offer name and object(), and object() must not be null, since the pose is read through
// it.
template <class T>
PlacedRecord recordOf(const T& thing) {
    const eng::SceneObject& obj = *thing.object();
    const eng::Vec3 p = obj.position(), e = obj.eulerAngles();
    return {thing.name, {p.x, p.y, p.z}, {e.x, e.y, e.z}};
}
} // namespace

FishData::FishData(const Fish& f) : PlacedRecord(recordOf(f)) {}
L1Data::L1Data(const Laptop1& l) : PlacedRecord(recordOf(l)) {}
PcSultanData::PcSultanData(const PcSultan& p) : PlacedRecord(recordOf(p)) {}
FotoData::FotoData(const Foto& f) : PlacedRecord(recordOf(f)) {}
RakData::RakData(const Rak& r) : PlacedRecord(recordOf(r)) {}
ProdukData::ProdukData(const Produk& p) : PlacedRecord(recordOf(p)) {}
ProdukData2::ProdukData2(const Produk1& p) : PlacedRecord(recordOf(p)) {}

} // namespace game
