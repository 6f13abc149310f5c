#pragma once
// The art gacha: 300 buys one surprise art piece, drawn from a list of art
// ids and delivered a frame later at the gacha's delivery point. The same
// behaviour carries the close buttons of the gacha page and the gambling page.
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "game/town/town_layout.hpp"

namespace game {

class gachaSystem : public eng::BehaviourOf<gachaSystem> {
public:
    eng::Ref<eng::SceneObject> page;       ///< the gacha page
    eng::Ref<eng::SceneObject> pageJudi;   ///< the gambling page
    eng::Ref<eng::SceneObject> art;        ///< the art-piece template (carries a Laptop1)
    std::vector<std::string> str;          ///< the art ids a draw can hand out

    static constexpr float kHarga = 300;
    static inline const eng::Vec3 kDeliveryPoint = layout::kGachaPoint;

    /// One paid draw; refused with the fart cue when the money is short or
    /// the list is empty (nothing to draw from, so nothing is taken).
    void klikGacha();
    void close();
    void closeJudi();

    /// Waits a frame, draws an id into the template and copies it.
    eng::Sequence kirimArt();
};

} // namespace game
