#pragma once
// The first errand: a figure waits for its lost item (tagged "misi1"); the
// item put down or thrown into the figure's trigger volume pays 5000, once
// per store.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class misi1 : public eng::BehaviourOf<misi1> {
public:
    eng::Ref<eng::SceneObject> misi1OBJ;   ///< removed for good once the errand is done
    eng::Ref<eng::TextLabel> dialogTXT;    ///< the figure's speech text

    static constexpr float kUpah = 5000;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
