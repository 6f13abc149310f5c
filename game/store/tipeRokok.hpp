#pragma once
// Sits on a cigarette pack. A pack that goes (sold to a buyer) leaves the
// hand empty if the hand was carrying that very pack; the hand keeps anything
// else it carries.
#include <string>

#include "engine/behaviour.hpp"

namespace game {

class tipeRokok : public eng::BehaviourOf<tipeRokok> {
public:
    std::string jenisRokok;  ///< the kind of cigarettes; no step reads it

    void onDestroy() override;
};

} // namespace game
