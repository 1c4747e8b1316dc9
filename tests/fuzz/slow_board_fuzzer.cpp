// Looks for boards that make the solver slow: arbitrary bytes read as a puzzle text (any
// of the six sizes), counted to 1, to 2 and to the check panel's limit, each count
// bounded by the table of slow boards' bound. A count that the bound stops undecided is
// a slow board: it aborts with the board, which libFuzzer reports as a crash. The bound
// is the solver's own step counter, not a clock, so a finding is the same on every
// machine and under the sanitizers. Such a board belongs in the table of slow boards
// (tests/puzzle/slow_boards/) once the solver answers it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/check_panel.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"
#include "tests/puzzle/slow_boards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<binp_unit::Grid> board = binp_unit::parsePuzzleText(text);
    if (!board) {
        return 0;
    }
    for (const std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{2}, game::liveCheckLimit}) {
        if (!binp_unit::countSolutions(*board, limit, slow_boards::slowBoardWorkBound).decided) {
            std::fprintf(stderr, "slow_board_fuzzer: counting to %llu takes more than %llu steps on\n%s",
                         static_cast<unsigned long long>(limit),
                         static_cast<unsigned long long>(slow_boards::slowBoardWorkBound),
                         binp_unit::puzzleText(*board).c_str());
            std::abort();
        }
    }
    return 0;
}
