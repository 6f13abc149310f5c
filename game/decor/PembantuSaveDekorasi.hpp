#pragma once
// The tracker on every copy of the placement store's template: after every
// frame it writes its object's place into its record, so the record always
// holds where the copy stood at the end of the last frame; when the copy is
// destroyed its record leaves the store's list.
#include <memory>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "game/decor/Dekor.hpp"

namespace game {

class saveloadDekor;

class PembantuSaveDekorasi : public eng::BehaviourOf<PembantuSaveDekorasi> {
public:
    eng::Ref<::game::saveloadDekor> saveloadDekor;  ///< the store that made this copy
    std::shared_ptr<Dekor> dekor;                    ///< this copy's record, owned by the store's list

    void onAfterFrame() override;
    void onDestroy() override;
};

} // namespace game
