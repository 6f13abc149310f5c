#pragma once
// The shop guard: a character hidden in the town until the guard is hired
// (preference "penjaga" = 1), then shown at every start. Whoever hires the
// guard calls `hire()`, which stores the hiring and shows the guard at once.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class penjagaToko : public eng::BehaviourOf<penjagaToko> {
public:
    eng::Ref<eng::SceneObject> penjagaTokoPrefab;  ///< the guard character, hidden until hired
    float penjaga = 0;                             ///< "penjaga" as read at the first frame

    void onFirstFrame() override;

    /// Hires the guard: writes "penjaga" = 1 and shows the guard now.
    void hire();
    /// Shows the guard (the hiring is stored by the caller).
    void showGuard();
    bool hired() const;
};

} // namespace game
