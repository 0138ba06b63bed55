/*
 * Adds a fixed step to a 64-bit state, scrambles the result and scales it to a range. The Random
 * functions share one stream, which starts from seed 0 until Seed replaces it.
 */
#include "engine/scene/random.h"

uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits because a range such as -2000000000 to 2000000000 spans more than an int
    // holds.
    return static_cast<int>(low + static_cast<int64_t>(Next() % (static_cast<int64_t>(high) - low)));
}

float RandomStream::Float(float low, float high) {
    // Keeps the top 24 bits, which a float holds exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

namespace Random {
namespace {
RandomStream stream{0};
}

void Seed(uint64_t seed) {
    stream = RandomStream{seed};
}

int Int(int low, int high) {
    return stream.Int(low, high);
}

float Float(float low, float high) {
    return stream.Float(low, high);
}

} // namespace Random
