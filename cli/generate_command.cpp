// Puzzles are printed one by one as soon as each and those before it are made, so that
// the first shows after one puzzle's time and an interrupt, which ends the process,
// finds every puzzle made in order already printed. Each puzzle goes out in one write,
// whole. A puzzle file is written with interrupts held, so that an interrupt leaves it
// whole or absent, and never a temporary file beside it.
#include "generate_command.h"

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/out_file.h"
#include "cli/puzzle_batch.h"
#include "cli/puzzle_file.h"
#include "platform/processors.h"
#include "puzzle/fresh_seed.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"

namespace generate_command {

namespace {

// "generate: no LEVEL puzzle WHAT N x N" and more, on standard error, with the failed status.
int noPuzzle(const command_line::Generate& request, std::string_view what, std::string_view more = "")
{
    const std::string size = std::to_string(request.size);
    return command_output::fail(joined_text::joined(
        {"generate: no ", binp_unit::levelName(request.level), " puzzle ", what, " ", size, " x ", size, more}));
}

// --out replaces without --force only what it could have written itself: a puzzle
// file, or a file that holds nothing (as a shell's "> FILE" leaves it).
constexpr out_file::Kind puzzleFiles{"a puzzle file", puzzle_file::puzzleFileStart};

int gaveUp(const command_line::Generate& request)
{
    return noPuzzle(request, "was found at", " in the attempts allowed; try another seed");
}

// The end of a run that did not make every puzzle: the generator gave up, or the output refused one.
int failedRun(const command_line::Generate& request, puzzle_batch::RunEnd end)
{
    return end == puzzle_batch::RunEnd::gaveUp ? gaveUp(request) : command_output::exitFailed;
}

int writePuzzleFile(const command_line::Generate& request, std::uint64_t runSeed)
{
    if (const auto refused = out_file::refusal(*request.out, puzzleFiles, request.force, {})) {
        return command_output::fail(*refused);
    }
    std::optional<binp_unit::Grid> made;
    const puzzle_batch::RunEnd end = puzzle_batch::makePuzzles(
        request.size, request.level, runSeed, 1, 1, [&](const binp_unit::Grid& puzzle) {
            made = puzzle;
            return true;
        });
    if (end != puzzle_batch::RunEnd::done) {
        return failedRun(request, end);
    }
    return out_file::write(*request.out, puzzle_file::puzzleFileBytes(*made));
}

// "# seed S", which the text reader skips, then the puzzles one blank line apart.
int printPuzzles(const command_line::Generate& request, std::uint64_t runSeed)
{
    if (!command_output::print(joined_text::joined({"# seed ", std::to_string(runSeed), "\n"}))) {
        return command_output::exitFailed;
    }
    bool first = true;
    const puzzle_batch::RunEnd end =
        puzzle_batch::makePuzzles(request.size, request.level, runSeed, request.count, platform::usableProcessors(),
                                  [&](const binp_unit::Grid& puzzle) {
                                      const std::string text = binp_unit::puzzleText(puzzle);
                                      const bool printed = command_output::print(first ? text : "\n" + text);
                                      first = false;
                                      return printed;
                                  });
    return end == puzzle_batch::RunEnd::done ? command_output::exitDone : failedRun(request, end);
}

}  // namespace

int runGenerate(const command_line::Generate& request)
{
    if (!binp_unit::levelExistsAtSize(request.size, request.level)) {
        // Only 4 x 4 extreme, and every puzzle of that size has been counted.
        return noPuzzle(request, "exists at", " (an exhaustive count finds none)");
    }
    const std::uint64_t runSeed = request.seed ? *request.seed : binp_unit::freshSeed();
    return request.out ? writePuzzleFile(request, runSeed) : printPuzzles(request, runSeed);
}

}  // namespace generate_command
