#pragma once
// The game's sound cues, synthesised in code: no recorded assets. Each cue
// has its own character so that it is known by ear (a cash register for
// money, a rude buzz for a refusal, a chime for a customer's purchase, a
// thud and tear for a bursting box...);
// any other clip gets a soft generic blip.
#include <string>
#include <vector>

namespace frontend {

constexpr int kSampleRate = 44100;

/// Mono samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

/// The synthesised sound for a clip name ("sfxUang", "sfxFart", ...).
Samples synthesiseCue(const std::string& clip);
/// The clip names that have a sound of their own.
const std::vector<std::string>& knownCues();

} // namespace frontend
