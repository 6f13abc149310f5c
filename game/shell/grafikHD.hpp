#pragma once
// The post-processing switch of the settings page.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"

namespace game {

class grafikHD : public eng::BehaviourOf<grafikHD> {
public:
    eng::Ref<eng::PostProcessVolume> grafik;   ///< the post-processing volume
    bool pcMode = false;                       ///< true: post-processing is on from the start

    void onFirstFrame() override;

    void onHD();
    void offHD();
};

} // namespace game
