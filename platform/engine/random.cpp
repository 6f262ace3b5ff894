#include "platform/engine/random.h"

#include <algorithm>

namespace dw {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// value() divides a 24-bit draw by this so that both 0 and 1 are reachable; 24 bits is all the
// precision a float in [0, 1] can hold evenly.
constexpr float kUnitScale = 1.0f / 16777215.0f;
} // namespace

Random::Random(std::uint64_t seedValue, std::uint64_t stream) { seed(seedValue, stream); }

void Random::seed(std::uint64_t seedValue, std::uint64_t stream) {
    // The reference seeding: the stream picks an odd increment, then the seed is mixed in.
    m_state = 0;
    m_increment = (stream << 1u) | 1u;
    next();
    m_state += seedValue;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + m_increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Draws under 2^32 mod bound would make the low values more likely; skip them.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t draw = next();
        if (draw >= threshold) return draw % bound;
    }
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints always fits in 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

float Random::range(float minInclusive, float maxInclusive) {
    if (minInclusive == maxInclusive) return minInclusive;
    const float t = value();
    // In double so that spans wider than the float range (-max to +max) do not overflow.
    const double picked = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    // Rounding to float must not step outside the bounds the caller asked for.
    return std::clamp(static_cast<float>(picked), low, high);
}

float Random::value() { return static_cast<float>(next() >> 8u) * kUnitScale; }

} // namespace dw
