/*
 * Turns one puzzle into a printed report, with the text built apart from the reading and printing.
 * runSolve reads the puzzle and passes it to solveReport, which counts the solutions first and
 * lets that count decide what follows: a broken rule for none, the level and the solution for a
 * proven single one. The explained path needs that one solution, so it comes last.
 */
#include "solve_command.h"

#include <optional>

#include "cli/command_input.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/puzzle_file.h"
#include "cli/shown_name.h"
#include "game/check_report.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"
#include "puzzle/technique_ladder.h"

namespace solve_command {

namespace {

using command_input::inputName;
using command_input::readInput;
using joined_text::joined;

// "step K: ..." for every step of the path from the givens to solution.
std::string explainedPath(const binp_unit::Grid& puzzle, const binp_unit::Grid& solution)
{
    std::string lines;
    int number = 0;
    for (const binp_unit::LadderStep& step : binp_unit::solvingPath(puzzle, solution)) {
        lines += joined({"step ", std::to_string(++number), ": ", binp_unit::stepText(step), "\n"});
    }
    return lines;
}

}  // namespace

std::string solveReport(const binp_unit::Grid& puzzle, std::uint64_t limit, bool explain)
{
    const binp_unit::SolutionCount counted = binp_unit::countSolutions(puzzle, limit);
    const bool limitReached = limit != 0 && counted.count >= limit;
    std::string report = joined({"size ", std::to_string(puzzle.size), "\n",
                                 limitReached ? "solutions at least " : "solutions ", std::to_string(counted.count), "\n"});
    if (counted.count == 0) {
        // A puzzle can have no solution although its givens break no rule; the check then returns
        // nothing and the report ends at the count.
        if (const std::optional<std::string> broken = game::puzzleCheckText(puzzle)) {
            report += joined({*broken, "\n"});
        }
    }
    // A count that reached the limit does not rule out further solutions: with limit 1, a puzzle
    // that has one reads "solutions at least 1" and gets no level or solution.
    if (counted.count == 1 && !limitReached) {
        report += joined({"level ", binp_unit::levelName(binp_unit::puzzleLevel(puzzle, counted.solution)), "\n", "solution\n",
                          binp_unit::puzzleText(counted.solution)});
        if (explain) {
            report += explainedPath(puzzle, counted.solution);
        }
    }
    return report;
}

int runSolve(const command_line::Solve& request)
{
    std::string problem;
    const std::optional<binp_unit::Grid> puzzle = puzzle_file::readPuzzleInput(request.file, problem);
    if (!puzzle) {
        return command_output::fail(joined({inputName(request.file), ": ", problem}));
    }
    return command_output::printLast(solveReport(*puzzle, request.limit, request.explain));
}

}  // namespace solve_command
