// The tables of valid-line sets for the six sizes, enumerated once on first use.
#include "line_sets.h"

namespace binp_unit::line_sets {

namespace {

LineTable buildLineTable(int size)
{
    LineTable table;
    table.size = size;
    table.full = narrow<std::uint16_t>((1u << size) - 1);
    for (unsigned v = 0; v <= table.full; ++v) {
        const auto line = narrow<std::uint16_t>(v);
        if (!isValidLine(line, size)) {
            continue;
        }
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

// A function-local static is safe to start from several threads.
const LineTable& lineTable(int size)
{
    static const auto tables = [] {
        CheckedArray<LineTable, 0, 5> built;
        for (int k = 0; k < 6; ++k) {
            built[k] = buildLineTable(4 + 2 * k);
        }
        return built;
    }();
    return tables[(size - 4) / 2];
}

}  // namespace binp_unit::line_sets
