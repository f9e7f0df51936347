#pragma once
// Seeded random numbers with the same sequence on every machine (no std distributions,
// whose results differ between standard libraries).
#include <cstdint>

namespace kr {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t nextU32();
    // [lo, hi): the upper bound is never returned; hi <= lo returns lo.
    int range(int lo, int hi);
    // [lo, hi]: both ends included.
    float range(float lo, float hi);
    float value();  // [0, 1]
    // The generator's whole state, so a run can be taken up again from where it stood.
    uint64_t state() const { return state_; }
    void setState(uint64_t s) { state_ = s != 0 ? s : 0x853C49E6748FEA9Bull; }

private:
    uint64_t state_ = 0;
};

}  // namespace kr
