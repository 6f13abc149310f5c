#include "game/store/SaveSystem.hpp"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/file_set.hpp"
#include "engine/nrbf/nrbf_reader.hpp"
#include "engine/nrbf/nrbf_writer.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/Rak.hpp"
#include "game/store/save_records.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SaveSystem>(
    "SaveSystem", {LAPAK_OP(SaveSystem, SavePC), LAPAK_OP(SaveSystem, LoadFish)});

namespace {
/// A registry without the entries whose thing no longer exists. Works on the
/// untyped reference, so a registry of a type only declared here still works.
template <class T>
std::vector<eng::Ref<T>>& live(std::vector<eng::Ref<T>>& registry) {
    std::erase_if(registry, [](const eng::RefBase& r) { return r.entity() == nullptr; });
    return registry;
}

/// The tag of the two work folders of a save in the data folder.
constexpr const char* kSaveTag = "world-save";
/// Record and count files are a few hundred bytes; anything far larger is not ours.
constexpr size_t kMaxFileBytes = 64 * 1024;
/// Up to this many missing record files of a kind are named one by one.
constexpr int64_t kMissingNamed = 16;

/// The records of a kind's live things in one scene, in registry order
/// (without those whose destruction is due at the end of this frame).
template <class T, class Data, std::vector<eng::Ref<T>>& (*Registry)()>
std::vector<PlacedRecord> recordsOf(const eng::Scene& scene) {
    std::vector<PlacedRecord> out;
    for (const auto& ref : Registry())
        if (const T* t = ref.get(); t && t->object()->scene() == &scene && !t->object()->pendingDestroy())
            out.push_back(Data(*t));
    return out;
}

template <class T>
void setId(eng::SceneObject& obj, const std::string& id) {
    if (auto* t = obj.get<T>()) t->name = id;
}

/// One saved kind: its files, its record class, its template and registry.
struct KindRow {
    SavedKind kind;
    const char* recordClass;
    eng::Ref<eng::SceneObject> SaveSystem::*prefab;
    std::vector<PlacedRecord> (*records)(const eng::Scene&);
    void (*setName)(eng::SceneObject&, const std::string&);
};

// In the order kinds are saved and loaded: shelves before the goods on them.
const std::array<KindRow, kSavedKinds> kKinds{{
    {SavedKind::Fish, FishData::kClass, &SaveSystem::fishPrefab, recordsOf<Fish, FishData, &SaveSystem::fishes>, setId<Fish>},
    {SavedKind::Laptop1, L1Data::kClass, &SaveSystem::laptop1, recordsOf<Laptop1, L1Data, &SaveSystem::l1>, setId<Laptop1>},
    {SavedKind::PcSultan, PcSultanData::kClass, &SaveSystem::pcSultan, recordsOf<PcSultan, PcSultanData, &SaveSystem::PcS>,
     setId<PcSultan>},
    {SavedKind::Foto, FotoData::kClass, &SaveSystem::DekorFoto1, recordsOf<Foto, FotoData, &SaveSystem::DFoto>, setId<Foto>},
    {SavedKind::Rak, RakData::kClass, &SaveSystem::save1, recordsOf<Rak, RakData, &SaveSystem::Ssave1>, setId<Rak>},
    {SavedKind::Produk, ProdukData::kClass, &SaveSystem::save2, recordsOf<Produk, ProdukData, &SaveSystem::Ssave2>,
     setId<Produk>},
    {SavedKind::Produk1, ProdukData2::kClass, &SaveSystem::save3, recordsOf<Produk1, ProdukData2, &SaveSystem::Ssave3>,
     setId<Produk1>},
}};

std::vector<float> asVector(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

eng::nrbf::Bytes encode(const char* recordClass, const PlacedRecord& r) {
    return eng::nrbf::writeClass(recordClass, SaveSystem::kLibrary,
                                 {{"name", r.name}, {"position", asVector(r.position)}, {"rotation", asVector(r.rotation)}});
}

/// The record a file holds, or the reason it is not one of `recordClass`.
std::optional<PlacedRecord> decode(const eng::nrbf::Bytes& bytes, const char* recordClass, std::string& error) {
    auto result = eng::nrbf::read(bytes);
    if (!result) {
        error = result.error;
        return std::nullopt;
    }
    const eng::nrbf::Document& doc = *result.document;
    const eng::nrbf::Object& root = doc.root();
    if (root.kind != eng::nrbf::Object::Kind::Class || root.cls->name != recordClass) {
        error = "it holds no " + std::string(recordClass);
        return std::nullopt;
    }
    const auto* name = doc.member(root, "name");
    const auto* position = doc.member(root, "position");
    const auto* rotation = doc.member(root, "rotation");
    auto id = name ? doc.text(*name) : std::nullopt;
    auto p = position ? doc.floats(*position) : std::nullopt;
    auto e = rotation ? doc.floats(*rotation) : std::nullopt;
    if (!id || !p || !e || p->size() != 3 || e->size() != 3) {
        error = "its members are not a name, a position and a rotation";
        return std::nullopt;
    }
    PlacedRecord r{*id, {(*p)[0], (*p)[1], (*p)[2]}, {(*e)[0], (*e)[1], (*e)[2]}};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(r.position[i]) || !std::isfinite(r.rotation[i])) {
            error = "its place is not a number";
            return std::nullopt;
        }
    return r;
}

/// The record files present for a stem: index to file name, in index order.
/// Indices come from the folder's listing, so a count file claiming far more
/// things than there are files costs nothing.
std::map<int64_t, std::string> presentIndices(const std::vector<std::string>& names, const std::string& prefix) {
    std::map<int64_t, std::string> out;
    for (const std::string& n : names) {
        if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = n.substr(prefix.size());
        if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) continue;
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        out.emplace(std::stoll(digits), n);
    }
    return out;
}

} // namespace

template <class T>
std::vector<eng::Ref<T>>& SaveSystem::storage() {
    static std::vector<eng::Ref<T>> registry;
    return registry;
}
template std::vector<eng::Ref<Rak>>& SaveSystem::storage<Rak>();
template std::vector<eng::Ref<Produk>>& SaveSystem::storage<Produk>();
template std::vector<eng::Ref<Produk1>>& SaveSystem::storage<Produk1>();
template std::vector<eng::Ref<Foto>>& SaveSystem::storage<Foto>();
template std::vector<eng::Ref<Fish>>& SaveSystem::storage<Fish>();
template std::vector<eng::Ref<Laptop1>>& SaveSystem::storage<Laptop1>();
template std::vector<eng::Ref<PcSultan>>& SaveSystem::storage<PcSultan>();

std::vector<eng::Ref<Rak>>& SaveSystem::Ssave1() { return live(storage<Rak>()); }
std::vector<eng::Ref<Produk>>& SaveSystem::Ssave2() { return live(storage<Produk>()); }
std::vector<eng::Ref<Produk1>>& SaveSystem::Ssave3() { return live(storage<Produk1>()); }
std::vector<eng::Ref<Foto>>& SaveSystem::DFoto() { return live(storage<Foto>()); }
std::vector<eng::Ref<Fish>>& SaveSystem::fishes() { return live(storage<Fish>()); }
std::vector<eng::Ref<Laptop1>>& SaveSystem::l1() { return live(storage<Laptop1>()); }
std::vector<eng::Ref<PcSultan>>& SaveSystem::PcS() { return live(storage<PcSultan>()); }

void SaveSystem::onCreate() { LoadFish(); }

std::string SaveSystem::fileName(const char* stem) const {
    // The stem starts with the separator; the build index follows without one.
    return std::string(stem + 1) + std::to_string(app().buildIndex);
}

void SaveSystem::forgetDisk() {
    onDisk_.clear();
    countOnDisk_.fill(-1);
}

void SaveSystem::SavePC() {
    if (auto* n = notifier(world())) n->notifSaveGame();
    app().debug("Saved");
    lastSaveFrame_ = time().frameCount();
    if (world().dataDir().empty()) return;

    std::array<std::vector<PlacedRecord>, kSavedKinds> records;
    std::vector<eng::FileSetEntry> files;
    lastSaveFiles_ = 0;
    // Only what differs from the folder is written; a record past the
    // count on disk is no part of the saved world, so it goes in place.
    auto write = [&](std::string name, eng::nrbf::Bytes bytes, bool inPlace) {
        ++lastSaveFiles_;
        if (auto it = onDisk_.find(name); it != onDisk_.end() && it->second == bytes) return;
        files.push_back({std::move(name), std::move(bytes), inPlace});
    };
    for (size_t k = 0; k < kKinds.size(); ++k) {
        records[k] = kKinds[k].records(world());
        write(fileName(kCountStems[k]), eng::nrbf::writeBoxedInt32(static_cast<int32_t>(records[k].size())), false);
    }
    for (size_t k = 0; k < kKinds.size(); ++k)
        for (size_t i = 0; i < records[k].size(); ++i)
            write(fileName(kStems[k]) + std::to_string(i), encode(kKinds[k].recordClass, records[k][i]),
                  countOnDisk_[k] >= 0 && static_cast<int64_t>(i) >= countOnDisk_[k]);
    lastSaveWritten_ = files.size();
    if (files.empty()) return;
    std::string error;
    if (!eng::FileSet(world().dataDir(), kSaveTag).commit(files, error)) {
        forgetDisk();
        lastSaveWritten_ = 0;
        app().log("The world was not saved, the previous save stands: " + error);
        return;
    }
    for (auto& f : files) onDisk_[f.name] = std::move(f.bytes);
    for (size_t k = 0; k < kKinds.size(); ++k) countOnDisk_[k] = static_cast<int64_t>(records[k].size());
}

void SaveSystem::LoadFish() {
    foundSavedWorld_ = false;
    forgetDisk();
    const std::filesystem::path& folder = world().dataDir();
    if (folder.empty()) return;
    if (std::string mended = eng::FileSet(folder, kSaveTag).recover(); !mended.empty()) app().log(mended);

    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());

    eng::nrbf::Bytes bytes;
    std::string error;
    auto skip = [this](const std::string& file, const std::string& why) {
        app().log("Skipped the save file " + file + ": " + why);
    };
    std::array<int64_t, kSavedKinds> counts{};
    for (size_t k = 0; k < kKinds.size(); ++k) {
        const std::string file = fileName(kCountStems[k]);
        if (std::find(names.begin(), names.end(), file) == names.end()) {   // none of this kind
            countOnDisk_[k] = 0;
            continue;
        }
        foundSavedWorld_ = true;
        if (!eng::readSmallFile(folder / file, kMaxFileBytes, bytes, error)) { skip(file, error); continue; }
        auto doc = eng::nrbf::read(bytes);
        auto count = doc ? eng::nrbf::boxedInt32(*doc.document) : std::nullopt;
        if (!count || *count < 0) { skip(file, doc ? "it holds no count" : doc.error); continue; }
        counts[k] = countOnDisk_[k] = *count;
        onDisk_[file] = bytes;
    }
    for (size_t k = 0; k < kKinds.size(); ++k) {
        const KindRow& row = kKinds[k];
        std::map<int64_t, std::string> present = presentIndices(names, fileName(kStems[k]));
        // Beyond the count: left from a larger save, never read.
        present.erase(present.lower_bound(counts[k]), present.end());
        reportMissing(fileName(kStems[k]), counts[k], present);
        for (const auto& [index, file] : present) {
            if (!eng::readSmallFile(folder / file, kMaxFileBytes, bytes, error)) { skip(file, error); continue; }
            auto record = decode(bytes, row.recordClass, error);
            if (!record) { skip(file, error); continue; }
            onDisk_[file] = bytes;
            const auto& p = record->position;
            const auto& e = record->rotation;
            spawn(row.kind, {p[0], p[1], p[2]}, {e[0], e[1], e[2]}, record->name);
        }
    }
}

void SaveSystem::reportMissing(const std::string& stem, int64_t count, const std::map<int64_t, std::string>& present) {
    const int64_t missing = count - static_cast<int64_t>(present.size());
    if (missing <= 0) return;
    // One line per missing file; a count far beyond the files gets one line in all.
    if (missing > kMissingNamed) {
        app().log("Skipped " + std::to_string(missing) + " save files " + stem + "0 to " + stem +
                  std::to_string(count - 1) + ": they are missing");
        return;
    }
    for (int64_t i = 0; i < count; ++i)
        if (!present.count(i)) app().log("Skipped the save file " + stem + std::to_string(i) + ": it is missing");
}

size_t SaveSystem::liveCount(SavedKind kind) const {
    return kKinds[static_cast<size_t>(kind)].records(*scene()).size();
}

void SaveSystem::reloadWorld() {
    auto discard = [this](auto& registry) {
        for (const auto& ref : registry)
            if (auto* t = ref.get(); t && t->object()->scene() == &world()) {
                t->object()->tag = tags::out;   // discarded, not sold
                world().destroy(t->object());
            }
    };
    discard(fishes());
    discard(l1());
    discard(PcS());
    discard(DFoto());
    discard(Ssave1());
    discard(Ssave2());
    discard(Ssave3());
    LoadFish();
}

eng::SceneObject* SaveSystem::spawn(SavedKind kind, const eng::Vec3& position, const eng::Vec3& euler,
                                    const std::string& id) {
    const KindRow& row = kKinds[static_cast<size_t>(kind)];
    const eng::SceneObject* source = (this->*row.prefab).get();
    if (!source) return nullptr;
    // The copy registers itself as it is created, before its id is set.
    eng::SceneObject* copy = world().instantiate(*source, position, eng::quatFromEuler(euler));
    row.setName(*copy, id);
    return copy;
}

} // namespace game
