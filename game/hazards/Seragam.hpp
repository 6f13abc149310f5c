#pragma once
// The uniform of a walker whose role shows in its clothes (a thief in black,
// a police officer, the shop guard): the walk cycle dresses everyone in
// colours of their own, and this puts the role's clothes back on over them.
#include <memory>

#include "engine/behaviour.hpp"
#include "engine/render.hpp"

namespace game {

class Seragam : public eng::BehaviourOf<Seragam> {
public:
    std::shared_ptr<eng::Material> baju;     ///< the shirt, or none to keep the walker's own
    std::shared_ptr<eng::Material> celana;   ///< the trousers, likewise
    std::shared_ptr<eng::Material> rambut;   ///< the hair (a balaclava, a cap), likewise

    /// At the first frame, after the walk cycle dressed the walker at creation.
    void onFirstFrame() override;
};

} // namespace game
