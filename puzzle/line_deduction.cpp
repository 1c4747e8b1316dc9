// Line-completion deduction: the open cells of one line that hold the same digit in
// every valid line agreeing with its filled cells.
//
// A hint request makes up to 28 passes over as many as 518 table entries, so the pass
// is written without a branch per entry: each entry yields an all-ones or all-zero
// selector, and two accumulators (the cells where some agreeing entry has a 1, and
// where some has a 0) take or ignore the entry through it. Over a contiguous
// run of 16-bit words that lets the compiler use eight lanes at a time; the table is a
// span, so no entry is bounds-checked on its own.
#include "deduction.h"
#include "valid_lines.h"

namespace binp_unit {

TLineCompletion deduceLine(std::uint16_t value, std::uint16_t known, std::uint16_t fullmask,
                           std::span<const std::uint16_t> table)
{
    // Every operand is a 16-bit word, so every AND, OR and XOR below stays in 16 bits.
    std::uint16_t someOne = 0;   // cells where some agreeing entry has a 1
    std::uint16_t someZero = 0;  // cells where some agreeing entry has a 0; all 16 bits
                                 // hold a 1 in someOne or here once any entry agrees
    const auto filledValue = static_cast<std::uint16_t>(value & known);
    for (const std::uint16_t entry : table) {
        const auto select = static_cast<std::uint16_t>(-static_cast<int>((entry & known) == filledValue));
        someOne |= entry & select;
        someZero |= static_cast<std::uint16_t>(~entry) & select;
    }
    return lineCompletionOf(someOne, someZero, known, fullmask);
}

bool lineDeduction(const TBoard& b, TOrientation orientation, int line, TDeduction& result)
{
    const TLine& words = b.lines(orientation)[line];
    const TLineCompletion found = deduceLine(words.value, words.known, b.fullmask, b.validlines);
    result.values = found.values;
    result.mask = found.mask;
    return found.agreed;
}

}  // namespace binp_unit
