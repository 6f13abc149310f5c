#include "game/store/SaveSystem.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SaveSystem>("SaveSystem");

namespace {
/// A registry without the entries whose thing no longer exists. Works on the
/// untyped reference, so a registry of a type only declared here still works.
template <class T>
std::vector<eng::Ref<T>>& live(std::vector<eng::Ref<T>>& registry) {
    std::erase_if(registry, [](const eng::RefBase& r) { return r.entity() == nullptr; });
    return registry;
}
} // namespace

std::vector<eng::Ref<Rak>>& SaveSystem::Ssave1() { static std::vector<eng::Ref<Rak>> r; return live(r); }
std::vector<eng::Ref<Produk>>& SaveSystem::Ssave2() { static std::vector<eng::Ref<Produk>> r; return live(r); }
std::vector<eng::Ref<Produk1>>& SaveSystem::Ssave3() { static std::vector<eng::Ref<Produk1>> r; return live(r); }
std::vector<eng::Ref<Foto>>& SaveSystem::DFoto() { static std::vector<eng::Ref<Foto>> r; return live(r); }
std::vector<eng::Ref<Fish>>& SaveSystem::fishes() { static std::vector<eng::Ref<Fish>> r; return live(r); }
std::vector<eng::Ref<Laptop1>>& SaveSystem::l1() { static std::vector<eng::Ref<Laptop1>> r; return live(r); }
std::vector<eng::Ref<PcSultan>>& SaveSystem::PcS() { static std::vector<eng::Ref<PcSultan>> r; return live(r); }

} // namespace game
