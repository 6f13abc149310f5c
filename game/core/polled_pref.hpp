#pragma once
// A preference that a step reads every frame: the store is asked again only
// when one of its values changed since the last read (its change count
// moved), so polling a flag such as "toko" costs a compare, not a look-up
// by text key.
#include <cstdint>

#include "engine/prefs.hpp"

namespace game {

class PolledFloat {
public:
    /// What prefs.getFloat(key, fallback) gives now.
    float get(const eng::PreferenceStore& prefs, const char* key, float fallback = 0) {
        if (store_ != &prefs || seen_ != prefs.changeCount()) {
            value_ = prefs.getFloat(key, fallback);
            store_ = &prefs;
            seen_ = prefs.changeCount();
        }
        return value_;
    }

private:
    const eng::PreferenceStore* store_ = nullptr;
    uint64_t seen_ = 0;   ///< the store's change count at the last read; 0: never read
    float value_ = 0;
};

} // namespace game
