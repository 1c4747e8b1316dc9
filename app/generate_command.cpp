// Puzzles are made and printed a batch at a time, so the first ones show while the
// rest are made and a long run holds only one batch in memory; a batch is large
// enough that starting its threads costs little beside making its puzzles.
#include "generate_command.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "app/command_output.h"
#include "app/joined_text.h"
#include "app/puzzle_batch.h"
#include "app/puzzle_file.h"
#include "platform/stdio_files.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"

namespace generate_command {

namespace {

std::uint64_t freshSeed()
{
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

std::size_t batchSize()
{
    return 64 * std::max(std::thread::hardware_concurrency(), 1U);
}

// "generate: no LEVEL puzzle WHAT N x N" and more, on standard error, with the failed status.
int noPuzzle(const command_line::Generate& request, std::string_view what, std::string_view more = "")
{
    const std::string size = std::to_string(request.size);
    return command_output::fail(joined_text::joined(
        {"generate: no ", binp_unit::levelName(request.level), " puzzle ", what, " ", size, " x ", size, more}));
}

int gaveUp(const command_line::Generate& request)
{
    return noPuzzle(request, "was found at", " in the attempts allowed; try another seed");
}

int writePuzzleFile(const command_line::Generate& request, std::uint64_t runSeed)
{
    const auto puzzles = puzzle_batch::makePuzzles(request.size, request.level, runSeed, 0, 1);
    if (!puzzles) {
        return gaveUp(request);
    }
    std::string error;
    if (!platform::writeFileAtomically(*request.out, puzzle_file::puzzleFileBytes(puzzles->front()), error)) {
        return command_output::fail(joined_text::joined({*request.out, ": cannot be written: ", error}));
    }
    return command_output::exitDone;
}

int printPuzzles(const command_line::Generate& request, std::uint64_t runSeed)
{
    for (std::uint64_t first = 0; first < request.count; first += batchSize()) {
        const std::size_t count = std::min<std::uint64_t>(batchSize(), request.count - first);
        const auto puzzles = puzzle_batch::makePuzzles(request.size, request.level, runSeed, first, count);
        if (!puzzles) {
            return gaveUp(request);
        }
        std::string text;
        for (const binp_unit::Grid& puzzle : *puzzles) {
            if (first != 0 || !text.empty()) {
                text += '\n';
            }
            text += binp_unit::puzzleText(puzzle);
        }
        if (!command_output::print(text)) {
            return command_output::exitFailed;
        }
    }
    return command_output::exitDone;
}

}  // namespace

int runGenerate(const command_line::Generate& request)
{
    if (!binp_unit::levelExistsAtSize(request.size, request.level)) {
        // Only 4 x 4 extreme, and every puzzle of that size has been counted.
        return noPuzzle(request, "exists at", " (an exhaustive count finds none)");
    }
    const std::uint64_t runSeed = request.seed ? *request.seed : freshSeed();
    return request.out ? writePuzzleFile(request, runSeed) : printPuzzles(request, runSeed);
}

}  // namespace generate_command
