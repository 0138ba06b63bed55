#pragma once

#include <cstdint>

// A small generator whose numbers are the same on every machine and standard library (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    // From `low` up to but not including `high`; `low` when there is no such number.
    int Int(int low, int high);
    float Float(float low, float high);
    bool Chance(float probability) { return Float(0, 1) < probability; }

private:
    uint64_t Next();

    uint64_t state;
};

// The one generator that the rules draw from, so that a seed repeats a run. Decoration uses
// streams of its own, so changing how something looks never changes how a run goes.
namespace Random {

void Seed(uint64_t seed);
// `high` is not included.
int Int(int low, int high);
float Float(float low, float high);

} // namespace Random
