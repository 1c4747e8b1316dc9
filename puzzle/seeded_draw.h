// Draws from std::mt19937_64 that come out the same on every machine: the engine's
// sequence is fixed by the standard, the standard's distributions are not, so the
// program never uses them.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace binp_unit {

// A number from 0 to bound - 1, every one equally likely; bound at least 1. Draws
// again, rather than folding, when a draw falls into the last incomplete round of
// bound, so that no number is favoured.
inline std::uint64_t boundedDraw(std::mt19937_64& random, std::uint64_t bound)
{
    const std::uint64_t unfair = (0 - bound) % bound;  // 2^64 mod bound
    for (;;) {
        const std::uint64_t draw = random();
        if (draw >= unfair) {
            return draw % bound;
        }
    }
}

// Puts items in an order drawn with every order equally likely (Fisher and Yates).
template <typename T>
void shuffleWith(std::mt19937_64& random, std::span<T> items)
{
    for (std::size_t k = items.size(); k > 1; --k) {
        std::swap(items[k - 1], items[boundedDraw(random, k)]);
    }
}

}  // namespace binp_unit
