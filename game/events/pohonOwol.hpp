#pragma once
// The wishing tree: every third product thrown into it makes it burst, and
// 3 seconds later it gives a random gift next to it: a decoration, an art
// piece or 200 money.
#include <array>

#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "game/core/SfxManager.hpp"

namespace game {

/// One row of the gift table: what a drawn number gives and the cue it plays.
struct PohonGift {
    enum class Kind { ArtPiece, Decoration, Money };
    Kind kind;
    const char* dekorId;   ///< the decoration id (decorations only)
    SfxManager::Cue cue;
};

class pohonOwol : public eng::BehaviourOf<pohonOwol> {
public:
    eng::Ref<eng::SceneObject> dekor;     ///< the art-piece template (carries a Laptop1)
    eng::Ref<eng::ParticleSystem> duar;   ///< the burst when a gift is on its way
    eng::Ref<eng::SceneObject> obj3D;     ///< the decoration template (carries a Foto)
    float total = 0;                      ///< products taken since the last burst

    /// Where every gift appears, unturned.
    static inline const eng::Vec3 kSpawnPoint{-481.7513f, 8.85f, -387.0273f};
    static constexpr int kBurstCount = 3;
    static constexpr float kGiftDelay = 3.0f;
    static constexpr float kMoneyGift = 200;
    static constexpr int kArtIds = 40;   ///< art-piece ids 0 to 39
    /// The gift of each drawn number, 0 to 19.
    static const std::array<PohonGift, 20> kGifts;

    void onTriggerEnter(eng::SceneObject& other) override;

    /// The gift sequence: wait, then give the gift of one draw.
    eng::Sequence mulai();
    /// The end of the sequence: the gift of the drawn number (0 to 19) at the
    /// spawn point with its cue, then the tree's notification.
    void giveGift(int drawn);
};

} // namespace game
