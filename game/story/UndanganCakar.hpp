#pragma once
// The gang's invitation page on the shop computer: a link button opens the
// maker's video and shows the join button; the join button checks the
// invitation code typed into the entry, exactly as typed.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class UndanganCakar : public eng::BehaviourOf<UndanganCakar> {
public:
    eng::Ref<eng::InputField> undanganTXT;    ///< the code entry: what the player has typed
    eng::Ref<eng::TextLabel> Pemberitahuan;   ///< the notice line under the entry
    eng::Ref<eng::SceneObject> ytButton;      ///< the link button
    eng::Ref<eng::SceneObject> undanganButton;   ///< the join button; hidden until the link was pressed
    eng::Ref<eng::SceneObject> tarno2;        ///< the boss in front of the shop

    /// The invitation code: compared whole, letter case and every blank counting.
    std::string kodeUndangan = "KOMET2041";
    /// The maker's video with the code.
    std::string videoURL = "https://www.youtube.com/@lapakria";

    static constexpr eng::Color kBerhasil{0, 1, 0, 1};
    static constexpr eng::Color kSalah{1, 0, 0, 1};

    void KlikLinkBukaNyutub();
    void KlikButtonDaftar();
};

} // namespace game
