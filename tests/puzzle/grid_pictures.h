// Grids for the tests as little pictures: one string per row, '0', '1' and '.'.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "puzzle/puzzle_text.h"

inline binp_unit::Grid gridPicture(std::initializer_list<std::string_view> rows)
{
    std::string text;
    for (const std::string_view row : rows) {
        text.append(row).append("\n");
    }
    std::string error;
    const auto grid = binp_unit::parsePuzzleText(text, &error);
    EXPECT_TRUE(grid.has_value()) << error << " in\n" << text;
    return grid.value_or(binp_unit::Grid{});
}
