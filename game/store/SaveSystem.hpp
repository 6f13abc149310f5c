#pragma once
// The world store. It keeps the seven registries of placed things, shared by
// the whole process (they outlive a scene), so that every live shelf,
// product, pack, decoration piece and furnishing can be saved. Each thing
// adds itself at creation and removes itself when destroyed.
#include <algorithm>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"

namespace game {

class Rak;
class Produk;
class Produk1;
class Foto;
class Fish;
class Laptop1;
class PcSultan;

class SaveSystem : public eng::BehaviourOf<SaveSystem> {
public:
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
};

/// Appends a thing to its registry (at its creation).
template <class T>
void enlist(std::vector<eng::Ref<T>>& registry, T* item) {
    registry.emplace_back(item);
}

/// Removes a thing from its registry (at its destruction).
template <class T>
void delist(std::vector<eng::Ref<T>>& registry, T* item) {
    std::erase_if(registry, [item](const eng::Ref<T>& r) { return r.get() == item; });
}

} // namespace game
