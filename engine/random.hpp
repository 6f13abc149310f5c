#pragma once
// The game's one seeded random source.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed), seed_(seed) {}
    void seed(uint64_t s) {
        gen_.seed(s);
        seed_ = s;
        draws_ = 0;
    }
    /// The seed the source started from. Looks that only need to stay the
    /// same for a seed derive from it and take no draws from the game.
    uint64_t startSeed() const { return seed_; }
    /// How many draws were taken since the seed was set (a replay compares it).
    uint64_t draws() const { return draws_; }
    /// A whole number from lo to hi, both included (lo when hi < lo).
    int range(int lo, int hi);
    /// A fraction from lo to hi, both included.
    float rangeF(float lo, float hi);
    /// A fraction from 0 to 1 inclusive.
    float value() { return rangeF(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
    uint64_t seed_;
    uint64_t draws_ = 0;
};

/// Rounds to the nearest whole number, halves to the even neighbour.
int roundToInt(float v);

} // namespace eng
