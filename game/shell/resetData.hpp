#pragma once
// The reset button: clears the loose and shelved goods and the decorations
// out of the world.
#include "engine/behaviour.hpp"

namespace game {

class resetData : public eng::BehaviourOf<resetData> {
public:
    /// Destroys everything tagged "out", then "produk", then "dekor". Shelved
    /// products pay their price as they go, as any sale does.
    void DeleteAll();
};

} // namespace game
