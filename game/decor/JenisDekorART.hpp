#pragma once
// Marks a decoration as art. Nothing reads it; it has no fields and no steps.
#include "engine/behaviour.hpp"

namespace game {

class JenisDekorART : public eng::BehaviourOf<JenisDekorART> {};

} // namespace game
