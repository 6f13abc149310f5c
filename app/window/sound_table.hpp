#pragma once
// Every sound the game plays by clip name: how it is made, how loud it sits
// in the mix and which of the player's volumes it answers to. The cues each
// have a gain of their own (the frequent clicks softer than the cash
// register); the shop's music is on the music bus, everything else on the
// effects bus.
#include <memory>
#include <string>
#include <vector>

#include "app/window/cue_synth.hpp"
#include "app/window/mixer.hpp"

namespace frontend {

struct SoundLevel {
    float gain;   ///< before the source's own volume and the player's volumes
    Bus bus;
};

/// The gain and bus of a clip; any other clip is a soft effect.
SoundLevel soundLevel(const std::string& clip);
/// Whether the clip has a row of its own in the table.
bool hasOwnLevel(const std::string& clip);
/// The clips of the world's loops (music, ambience, broom): long to make, so made at start.
std::vector<std::string> loopClips();
/// The samples of a clip: a cue, the shop's music, the town's ambience, the broom.
Samples synthesiseSound(const std::string& clip);

} // namespace frontend
