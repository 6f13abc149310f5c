#pragma once
// A ball-throw target's type, 1 to 5; the object carries the tag "lemparNasib".
#include "engine/behaviour.hpp"

namespace game {

class lemparNasibType : public eng::BehaviourOf<lemparNasibType> {
public:
    float type = 0;
};

} // namespace game
