#pragma once
// A fingerprint of the world between frames: game time, the random source,
// the preference store and every live object (name, tag, layer, shown, local
// transform, label text). Two runs that went the same way give the same one.
#include "engine/replay/recording.hpp"

namespace eng {

class Scene;

WorldChecksum worldChecksum(Scene& scene);

} // namespace eng
