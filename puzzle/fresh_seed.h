// A seed nobody chose: for a run of the generator that is not to be made again on
// purpose ("random", and generate or book without --seed). 64 bits from the system's
// entropy source, which std::random_device reads on Linux.
#pragma once

#include <cstdint>
#include <random>

namespace binp_unit {

inline std::uint64_t freshSeed()
{
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace binp_unit
