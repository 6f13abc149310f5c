#pragma once
// The per-frame id steps of a whole scene in one walk: every product's look
// step and every name label's step run from one flat list here, instead of
// a call of the frame loop each (a busy shop holds hundreds of each, and
// almost every frame each of them finds its id as it was). The list is
// gathered from the scene again whenever its tree changed, in the order the
// behaviours entered it; its own object is made with the first product or
// label. Each step runs as the frame loop would run it: only for a shown,
// enabled behaviour whose first frame has run.
#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"

namespace game {

class Produk;
class LabelById;

class IdSteps : public eng::BehaviourOf<IdSteps> {
public:
    void onFrame() override;

    /// Makes the scene's list (on an object of its own) when there is none.
    static void ensureIn(eng::Scene& scene);

private:
    std::vector<Produk*> products_;
    std::vector<LabelById*> labels_;
    uint64_t gatheredAt_ = 0;   ///< the scene's structure version at the last gathering; 0: never
};

} // namespace game
