/*
 * Draws a repeatable sequence from one 64-bit state: reseed scrambles the seed into it, nextU32
 * advances it, and the ranged forms build on nextU32.
 */
#include "platform/core/random.h"

namespace kr {

void Random::reseed(uint64_t seed) {
    // splitmix64 to spread small seeds over the state.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
    // Shifts and xors turn zero into zero, so a zero state would stay stuck.
    if (state_ == 0) state_ = 0x853C49E6748FEA9Bull;
}

uint32_t Random::nextU32() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::range(int lo, int hi) {
    // An empty range returns without a draw, so the sequence doesn't advance.
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow int, as from -2000000000 to 2000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(nextU32() % span));
}

float Random::value() { return static_cast<float>(nextU32() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace kr
