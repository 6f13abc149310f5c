#pragma once
// The shop's open and closed switch: two buttons write "toko", which the
// customers and thieves read every frame. Every start begins closed. Only
// the button that applies is offered.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class BukaTutupScript : public eng::BehaviourOf<BukaTutupScript> {
public:
    eng::Ref<eng::SceneObject> bannerTokoClosed;  ///< the banner telling that the shop is closed
    eng::Ref<eng::SceneObject> tombolBuka;        ///< the open button, offered while closed
    eng::Ref<eng::SceneObject> tombolTutup;       ///< the close button, offered while open

    void onFirstFrame() override;

    /// Opens the shop and takes the closed banner down.
    void klikBukaToko();
    /// Closes the shop and puts the closed banner up.
    void klikTutupoko();

private:
    void offerButtons(bool open);
};

} // namespace game
