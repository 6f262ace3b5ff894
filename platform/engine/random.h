#pragma once

#include <cstdint>

namespace dw {

// The game's random numbers: PCG32 (XSH RR), written out here so that a seed gives the same
// sequence on every compiler and standard library. Headless runs seed it for repeatable games.
class Random {
public:
    // Any stream gives an independent sequence; the default one is what the game uses.
    static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit Random(std::uint64_t seedValue = 0, std::uint64_t stream = kDefaultStream);

    // Restarts the sequence; the same seed always gives the same numbers afterwards.
    void seed(std::uint64_t seedValue, std::uint64_t stream = kDefaultStream);

    // The next raw 32 bits.
    std::uint32_t next();

    // A whole number from minInclusive up to, but not including, maxExclusive, every value
    // equally likely. An empty or reversed range (max <= min) gives min.
    int range(int minInclusive, int maxExclusive);

    // A number from minInclusive to maxInclusive, both ends possible. Reversed bounds work the
    // same way (the result lies between them); equal bounds give that value.
    float range(float minInclusive, float maxInclusive);

    // A number from 0 to 1, both ends possible.
    float value();

private:
    // Unbiased value in [0, bound) for bound >= 1.
    std::uint32_t below(std::uint32_t bound);

    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

} // namespace dw
