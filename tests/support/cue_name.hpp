#pragma once
// The field name of a sound cue, for tests that compare cues with their tables.
#include "game/core/SfxManager.hpp"

namespace testing_support {

inline const char* cueName(game::SfxManager::Cue cue) {
    for (auto& c : game::SfxManager::kCues)
        if (c.field == cue) return c.name;
    return "?";
}

} // namespace testing_support
