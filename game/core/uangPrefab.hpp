#pragma once
// A money pickup: pays a random amount once, when the player walks into it,
// and is gone.
#include "engine/behaviour.hpp"

namespace game {

class uangPrefab : public eng::BehaviourOf<uangPrefab> {
public:
    float jumlahUang = 0;   ///< the amount this pickup gives, drawn at its first frame
    bool Istake = false;    ///< set once the pickup has paid out

    static constexpr int kLeast = 300, kMost = 999;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
