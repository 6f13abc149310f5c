#pragma once
// The world store. It keeps the seven registries of placed things, shared by
// the whole process (they outlive a scene), so that every live shelf,
// product, pack, decoration piece and furnishing can be saved. Each thing
// adds itself at creation and removes itself when destroyed.
//
// Saving writes one count file per kind and one record file per thing into
// the data folder; the set is replaced as a whole, so a save cut short at any
// moment leaves the previous world or the new one. Loading, at creation,
// copies each saved thing from its kind's template at its saved place.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class Rak;
class Produk;
class Produk1;
class Foto;
class Fish;
class Laptop1;
class PcSultan;

/// The saved kinds, in the order they are saved and loaded.
enum class SavedKind { Fish, Laptop1, PcSultan, Foto, Rak, Produk, Produk1 };
inline constexpr int kSavedKinds = 7;

class SaveSystem : public eng::BehaviourOf<SaveSystem> {
public:
    // The templates things are restored from (wired before creation).
    eng::Ref<eng::SceneObject> fishPrefab;   ///< a Fish template
    eng::Ref<eng::SceneObject> laptop1;      ///< a Laptop1 template
    eng::Ref<eng::SceneObject> pcSultan;     ///< a PcSultan template
    eng::Ref<eng::SceneObject> DekorFoto1;   ///< a Foto template
    eng::Ref<eng::SceneObject> save1;        ///< a Rak template
    eng::Ref<eng::SceneObject> save2;        ///< a Produk template
    eng::Ref<eng::SceneObject> save3;        ///< a Produk1 template

    // File-name stems, each followed by the scene's build index (and, for a
    // record file, the thing's place in its registry).
    static constexpr std::array<const char*, kSavedKinds> kStems{
        "/pcKentang", "/LaptopKentang", "/PcGeming", "/FotoDekor", "/saveAn1", "/saveAn2", "/saveAn3"};
    static constexpr std::array<const char*, kSavedKinds> kCountStems{
        "/pcKentang.count", "/LaptopKentang.count", "/PcGeming.count", "/FotoDekor.count",
        "/saveAn1.count",   "/saveAn2.count",       "/saveAn3.count"};
    /// The code library named in every record file.
    static constexpr const char* kLibrary = "Lapakria, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The registries, created empty when first used, in creation order.
    // Entries of a scene that ended without destroying its things are
    // dropped whenever a registry is read.
    static std::vector<eng::Ref<Rak>>& Ssave1();       ///< shelves
    static std::vector<eng::Ref<Produk>>& Ssave2();    ///< products
    static std::vector<eng::Ref<Produk1>>& Ssave3();   ///< cigarette packs
    static std::vector<eng::Ref<Foto>>& DFoto();       ///< decoration pieces
    static std::vector<eng::Ref<Fish>>& fishes();      ///< budget PC goods
    static std::vector<eng::Ref<Laptop1>>& l1();       ///< art pieces
    static std::vector<eng::Ref<PcSultan>>& PcS();     ///< gaming PCs

    /// A registry's own list, without the sweep: what each thing adds itself to.
    template <class T>
    static std::vector<eng::Ref<T>>& storage();

    void onCreate() override;

    /// Writes every registered thing of this scene (the save button, quitting, the autosave).
    void SavePC();
    /// Re-creates every saved thing (at creation).
    void LoadFish();

    /// Discards this scene's saved kinds (without selling them) and loads the saved world again.
    void reloadWorld();
    /// Copies a kind's template at a place, turned by Euler degrees, and gives it an id.
    eng::SceneObject* spawn(SavedKind kind, const eng::Vec3& position, const eng::Vec3& euler, const std::string& id);
    /// How many things of a kind this scene holds (and a save would write).
    size_t liveCount(SavedKind kind) const;
    /// A count file was found at the last load: the world has been saved before.
    bool foundSavedWorld() const { return foundSavedWorld_; }
    /// The frame of the latest save, or -1.
    int64_t lastSaveFrame() const { return lastSaveFrame_; }
    /// The files of the latest save's world, and how many of them it had to write.
    size_t lastSaveFiles() const { return lastSaveFiles_; }
    size_t lastSaveWritten() const { return lastSaveWritten_; }

private:
    std::string fileName(const char* stem) const;
    void forgetDisk();
    void reportMissing(const std::string& stem, int64_t count, const std::map<int64_t, std::string>& present);
    bool foundSavedWorld_ = false;
    int64_t lastSaveFrame_ = -1;
    size_t lastSaveFiles_ = 0, lastSaveWritten_ = 0;
    // What this store knows the data folder holds (it read or wrote it), so
    // that a save writes only what changed: file bytes by name, and each
    // kind's count on disk (-1 unknown).
    std::unordered_map<std::string, std::vector<std::uint8_t>> onDisk_;
    std::array<int64_t, kSavedKinds> countOnDisk_{-1, -1, -1, -1, -1, -1, -1};
};

/// Appends a thing to its registry (at its creation).
template <class T>
void enlist(std::vector<eng::Ref<T>>& registry, T* item) {
    registry.emplace_back(item);
}
/// The same without reading the registry first: creation stays cheap
/// however many things a registry holds.
template <class T>
void enlist(T* item) {
    enlist(SaveSystem::storage<T>(), item);
}

/// Removes a thing from its registry (at its destruction).
template <class T>
void delist(std::vector<eng::Ref<T>>& registry, T* item) {
    // From the back: what goes is most often what came last.
    for (size_t i = registry.size(); i-- > 0;)
        if (registry[i].get() == item) {
            registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}
template <class T>
void delist(T* item) {
    delist(SaveSystem::storage<T>(), item);
}

} // namespace game
