#pragma once
// Lays dirt on the shop floor: a batch of seven patches 2 to 4 seconds after
// the start, then one every 200 to 379 seconds, each patch at a fresh spot of
// the dirt area. Unswept dirt stays, but a batch is skipped while the floor
// already holds `maxPatches`: an unswept shop does not fill without end.
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class kotoranSpawn : public eng::BehaviourOf<kotoranSpawn> {
public:
    eng::Ref<eng::SceneObject> kotoranPREFAB;  ///< the dirt patch to copy
    int maxPatches = 35;                        ///< no batch while this many lie about

    static constexpr int kBatch = 7;
    static constexpr int kFirstMin = 2, kFirstMax = 4;
    static constexpr int kGapMin = 200, kGapMax = 379;
    static constexpr float kMinX = -459.78f, kMaxX = -421.58f;
    static constexpr float kY = 5.206115f;
    static constexpr float kMinZ = -472.38f, kMaxZ = -453.37f;

    void onFirstFrame() override;

    /// Lays one batch and schedules the next.
    void spawnKotoran();

private:
    eng::Vec3 drawSpot();
};

} // namespace game
