#include "game/player/counter_press.hpp"

#include <typeinfo>

#include "engine/behaviour.hpp"
#include "engine/operations.hpp"
#include "engine/scene_object.hpp"

namespace game::hand {

namespace {
// The order matters: a counter object that carries several of these gets
// them in this order on every press.
constexpr CounterOperation kGameCounters[] = {
    {"jualDekor", "beliDekor"},
    {"jualAlat", "BuyProduk"},
    {"bolaLempar", "beliBola"},
    {"tpKeDevRoom", "klikInteraksiDev"},
    {"beliProduk", "BuyProduk"},
};
} // namespace

CounterTable gameCounters() { return kGameCounters; }

void pressCounter(eng::SceneObject& target, CounterTable table) {
    for (const CounterOperation& row : table) {
        const eng::BehaviourType* type = eng::OperationRegistry::byName(row.behaviour);
        if (!type) continue;
        const std::type_index wanted = eng::OperationRegistry::typeOf(*type);
        for (auto& c : target.components())
            if (auto* b = dynamic_cast<eng::Behaviour*>(c.get()); b && std::type_index(typeid(*b)) == wanted) {
                eng::OperationRegistry::call(*b, row.operation);
                break;   // one press per counter kind
            }
    }
}

} // namespace game::hand
