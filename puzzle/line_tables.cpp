// All six tables are built together on first use; a function-local static makes that
// safe when several threads ask first at once.
#include "line_tables.h"

#include <array>
#include <string>
#include <vector>

#include "checked.h"
#include "grid.h"
#include "valid_lines.h"

namespace binp_unit {

namespace {

using SizeTables = std::array<std::vector<std::uint16_t>, maxGameSize + 1>;

SizeTables buildTables()
{
    SizeTables tables;
    for (int size = 4; size <= maxGameSize; size += 2) {
        for (unsigned v = 0; v < 1u << size; ++v) {
            const auto line = narrow<std::uint16_t>(v);
            if (isValidLine(line, size)) {
                tables.at(static_cast<std::size_t>(size)).push_back(line);
            }
        }
    }
    return tables;
}

}  // namespace

std::span<const std::uint16_t> validLinesOfSize(int size)
{
    static const SizeTables tables = buildTables();
    if (!isGameSize(size)) {
        throw RangeError("no valid-line table for size " + std::to_string(size));
    }
    return tables.at(static_cast<std::size_t>(size));
}

}  // namespace binp_unit
