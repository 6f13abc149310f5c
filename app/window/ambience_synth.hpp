#pragma once
// The looping sounds of the world, made in code like the cues: the town's
// ambience outside the shop (birds and distant traffic by day, crickets by
// night) and the broom's brushing while it is out. Each loop joins its end to
// its start.
#include "app/window/cue_synth.hpp"

namespace frontend {

/// Twelve seconds of the town by day: a low traffic rumble with cars passing
/// far off, and small groups of bird chirps; quiet (peak well under 0.5).
Samples synthesiseTownAmbience();
/// Twelve seconds of the town by night: crickets over a faint rumble; quieter than the day.
Samples synthesiseNightAmbience();
/// One back-and-forth stroke of a broom: two soft swishes of noise.
Samples synthesiseBroomSweep();

} // namespace frontend
