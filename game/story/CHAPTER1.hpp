#pragma once
// The chapter registry: holds every story object that the chain shows and
// hides, and at its first frame shows the ones the stored flags call for, so
// the story survives a restart.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class CHAPTER1 : public eng::BehaviourOf<CHAPTER1> {
public:
    eng::Ref<eng::SceneObject> tarnoDiDepanLapakria;   ///< the boss in front of the shop; no operation reads it
    eng::Ref<eng::SceneObject> tarnoDiMarkas;          ///< the boss at the gang base
    eng::Ref<eng::SceneObject> tarnoDiRumahAngker;     ///< the boss at the haunted house
    eng::Ref<eng::SceneObject> bimoSit;                ///< the deputy-to-be, seated
    eng::Ref<eng::SceneObject> bimoRumahAngker;        ///< boss and deputy at the haunted house
    eng::Ref<eng::SceneObject> TBK2Markas;             ///< the trader at the base
    eng::Ref<eng::SceneObject> tarnoDanBimoDiMarkas;   ///< boss and deputy at the base
    eng::Ref<eng::SceneObject> TdanBdiLapak13;         ///< boss and deputy in front of the shop
    eng::Ref<eng::SceneObject> TdanBdiMarkas13;        ///< boss and deputy at the base, flower errand
    eng::Ref<eng::SceneObject> TBK1diLorong;           ///< the alley meeting
    eng::Ref<eng::SceneObject> ytKemalSlebew;          ///< the computer's entry to the trader's video page
    eng::Ref<eng::SceneObject> bocilTBKendSD;          ///< the child with the closing message
    float waktuTarnoKeRumahAngker = 300;               ///< seconds from leaving the base to the haunted house
    eng::Ref<eng::SceneObject> senjataMarkas;          ///< the weapons at the base

    /// Seconds after which the restore's `nonaktif` runs.
    static constexpr float kNonaktifDelay = 2.0f;

    void onFirstFrame() override;

    /// The boss leaves the base for the haunted house.
    void otwKeRumahHantu();
    void TarnoDiRumahHantu();
    void BimoDiRumahAngkerSet();
    void nonaktif();
    /// Bound to no code; an interface binding may use it.
    void destroyDuduk();
};

} // namespace game
