#pragma once
// The boss alone at the gang base: asks for twenty loose products as food,
// then pays 3000 towards a golden lion statue; the lion handed over hires the
// shop guard, and the boss leaves for the haunted house.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class tarnoDiMarkas : public eng::BehaviourOf<tarnoDiMarkas, StoryCharacter> {
public:
    bool modeNgemis = false;          ///< the product request is open
    bool modeSinga = false;           ///< the golden lion is asked for; nothing reads it
    float totalProdukDiberi = 0;      ///< products handed over
    float singa = 0;                  ///< the stored "singa"; 1 once the lion has been handed over

    static constexpr float kProdukDiminta = 20;
    static constexpr const char* kSingaEmas = "6";   ///< the golden lion's decoration id
    static constexpr float kUangSinga = 3000;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts `mintaSinga`, the thanks for the products and the lion request.
    void mintaSingaVoid();
    /// Starts `selesaiMintaSinga`, the guard and the farewell.
    void abisMintaSinga();

    static std::span<const TalkStep<tarnoDiMarkas>> talk();
    static std::span<const TalkStep<tarnoDiMarkas>> mintaSingaSteps();
    static std::span<const TalkStep<tarnoDiMarkas>> selesaiMintaSingaSteps();

    /// The guard hired and the boss on his way: the lion's end of the step.
    void hireGuardAndLeave();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }

private:
    eng::Sequence mintaSinga() { return playTalk(*this, mintaSingaSteps(), false); }
    eng::Sequence selesaiMintaSinga() { return playTalk(*this, selesaiMintaSingaSteps(), false); }
    void takeProduct(eng::SceneObject& product);
    void takeLion(eng::SceneObject& lion);

    /// A lion has been taken in this load: a second one inside the seconds
    /// before "singa" is written is left alone and schedules nothing.
    bool lionTaken_ = false;
};

} // namespace game
