#pragma once
// Uniform random integers for the game (fruit cycles and the like). Seeded (`--seed`), the
// sequence repeats exactly, so tests and scripted runs are reproducible.
#include <cstdint>
#include <random>

namespace farm {

class Random {
public:
    /// Seeded from std::random_device.
    Random();
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);

private:
    std::mt19937 engine_;
};

}  // namespace farm
