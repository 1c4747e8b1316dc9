// Looks for boards that make the solver slow or wrong: arbitrary bytes read as a puzzle
// text (any of the six sizes), counted to 1, to 2 and to the check panel's limit, each
// count bounded by the table of slow boards' bound. A count that the bound stops
// undecided is a slow board: it aborts with the board, which libFuzzer reports as a
// crash. The bound is the solver's own step counter, not a clock, so a finding is the
// same on every machine and under the sanitizers. Such a board belongs in the table of
// slow boards (tests/puzzle/slow_boards/) once the solver answers it.
//
// Most boards never reach the search that learns from its conflicts, so every board is
// counted by it alone as well, within the same bound, and the two counts must agree,
// with a solution that holds the board and has no other.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/check_panel.h"
#include "puzzle/learning_search.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"
#include "tests/puzzle/slow_boards.h"

namespace {

[[noreturn]] void reportBoard(const char* finding, std::uint64_t limit, const binp_unit::Grid& board)
{
    std::fprintf(stderr, "slow_board_fuzzer: counting to %llu %s on\n%s", static_cast<unsigned long long>(limit), finding,
                 binp_unit::puzzleText(board).c_str());
    std::abort();
}

// Whether solution is complete, keeps every filled cell of board and is its own only
// solution, which a complete grid that breaks no rule is.
bool solves(const binp_unit::Grid& solution, const binp_unit::Grid& board)
{
    for (int y = 1; y <= board.size; ++y) {
        for (int x = 1; x <= board.size; ++x) {
            const int given = binp_unit::cellDigit(board, x, y);
            const int digit = binp_unit::cellDigit(solution, x, y);
            if (digit < 0 || (given >= 0 && digit != given)) {
                return false;
            }
        }
    }
    return binp_unit::countSolutions(solution, 2).count == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<binp_unit::Grid> board = binp_unit::parsePuzzleText(text);
    if (!board) {
        return 0;
    }
    for (const std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{2}, game::liveCheckLimit}) {
        const binp_unit::SolutionCount counted = binp_unit::countSolutions(*board, limit, slow_boards::slowBoardWorkBound);
        if (!counted.decided) {
            reportBoard("takes more steps than the bound", limit, *board);
        }
        const binp_unit::SolutionCount learnt = binp_unit::countByLearning(*board, limit, slow_boards::slowBoardWorkBound);
        if (!learnt.decided) {
            reportBoard("by learning alone takes more steps than the bound", limit, *board);
        }
        if (learnt.count != counted.count) {
            reportBoard("by learning alone gives another count", limit, *board);
        }
        if (learnt.count > 0 && !solves(learnt.solution, *board)) {
            reportBoard("by learning alone gives a grid that is no solution", limit, *board);
        }
    }
    return 0;
}
