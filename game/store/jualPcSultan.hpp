#pragma once
// A button of the computer store's catalogue: it sells one look of the
// gaming PC and delivers it at the store's door, for the player to carry home.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class jualPcSultan : public eng::BehaviourOf<jualPcSultan> {
public:
    eng::Ref<eng::SceneObject> pcSultan;     ///< the gaming PC template
    std::string idPc;                        ///< the look sold, "1" to "5"
    float harga = 0;                         ///< its price
    eng::Ref<eng::SceneObject> titikKirim;   ///< where the bought PC is set down

    /// Pays, writes the look into the template and copies it at the delivery point.
    void klikBeli();
};

} // namespace game
