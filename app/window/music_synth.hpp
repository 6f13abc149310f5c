#pragma once
// The shop's background music, made in code like the cues: a gentle loop of
// soft chords with a slow plucked melody, seamless from its end to its start.
#include "app/window/cue_synth.hpp"

namespace frontend {

/// One pass of the loop, quiet (peak well under 0.5) so cues stay on top.
Samples synthesiseMusicLoop();

} // namespace frontend
