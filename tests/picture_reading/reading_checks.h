// What the picture tests share: their puzzles, made by the generator from fixed seeds.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "puzzle/generator.h"
#include "puzzle/grid.h"

namespace reading_checks {

inline binp_unit::Grid puzzleOfSize(int size, std::uint64_t seed)
{
    const auto level = size == 4 ? binp_unit::Level::easy : binp_unit::Level::medium;
    const std::optional<binp_unit::Grid> puzzle = binp_unit::generatePuzzle(size, level, seed);
    if (!puzzle) {
        throw std::logic_error("the generator made no puzzle");
    }
    return *puzzle;
}

}  // namespace reading_checks
