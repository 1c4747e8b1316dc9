// The tables of valid-line sets, one per size, built from the size's valid lines on
// first use.
#include "line_sets.h"

#include <string>

#include "built_once.h"
#include "grid.h"

namespace binp_unit::line_sets {

namespace {

LineTable buildLineTable(int size)
{
    LineTable table;
    table.size = size;
    table.full = narrow<std::uint16_t>((1u << size) - 1);
    for (const std::uint16_t line : validLinesOfSize(size)) {
        const int entry = table.count++;
        table.lines[entry] = line;
        const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
        table.every[entry / 64] |= bit;
        for (int i = 0; i < size; ++i) {
            ((line >> i) & 1 ? table.withOne : table.withZero)[i][entry / 64] |= bit;
        }
    }
    return table;
}

}  // namespace

const LineTable& lineTable(int size)
{
    if (!isGameSize(size)) {
        throw RangeError("no line sets for size " + std::to_string(size));
    }
    static BuiltOncePerSize<LineTable, maxGameSize + 1> tables;
    return tables.get(size, buildLineTable);
}

}  // namespace binp_unit::line_sets
