#pragma once

// Pseudo-random numbers that are the same on every machine for the same
// seed: for random walks down a search tree and for lists in a random order.

#include <cstdint>

namespace tessalune {

// A small generator of pseudo-random numbers (xorshift64*).
class WalkRandom {
public:
    explicit WalkRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1) {}

    int Below(int n) {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<int>(((state_ * 0x2545F4914F6CDD1Dull) >> 32) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

}  // namespace tessalune
