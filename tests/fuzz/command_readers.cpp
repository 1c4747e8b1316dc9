// The bytes go to one memory file, named by its /proc/self/fd link, so a reader opens
// and reads them as it would a file on the disk, with no disk and no file left behind.
//
// A puzzle read is sound when it has one of the six sizes and comes back unchanged
// from its own text and from its own puzzle file; a problem, when it is one line of
// printable characters (the front puts it after the file's name on one line).
#include "command_readers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/coach_command.h"
#include "cli/puzzle_file.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/utf8_character.h"

namespace command_readers {

namespace {

using Puzzles = std::optional<std::vector<binp_unit::Grid>>;

// A command's reader: the puzzles of the file it names, or nothing with problem set.
struct CommandReader {
    std::string_view command;
    Puzzles (*read)(const std::string& file, std::string& problem);
};

// A reader of one puzzle as a reader of puzzles.
template <std::optional<binp_unit::Grid> (*readOne)(const std::string&, std::string&)>
Puzzles readAsMany(const std::string& file, std::string& problem)
{
    const std::optional<binp_unit::Grid> puzzle = readOne(file, problem);
    return puzzle ? Puzzles{{*puzzle}} : std::nullopt;
}

// The coach's reader, which also builds the game it advises on: the puzzle it read.
Puzzles readCoachedPuzzle(const std::string& file, std::string& problem)
{
    const std::optional<coach_command::TCoachedBoard> coached = coach_command::readCoachedBoard(file, problem);
    return coached ? Puzzles{{coached->puzzle}} : std::nullopt;
}

// One line for each command that reads a file.
constexpr CommandReader commandReaders[] = {
    {"solve", readAsMany<puzzle_file::readPuzzleInput>},
    {"coach", readCoachedPuzzle},
    {"book", puzzle_file::readPuzzlesInput},
};

[[noreturn]] void fail(std::string_view command, const std::string& what)
{
    std::fprintf(stderr, "open_file_fuzzer: %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 what.c_str());
    std::abort();
}

// The name of a memory file that holds bytes, and nothing else, after each call.
const std::string& fileHolding(std::span<const std::uint8_t> bytes)
{
    static const int memory = memfd_create("command_input", MFD_CLOEXEC);
    static const std::string name = "/proc/self/fd/" + std::to_string(memory);
    // Written first and cut to its length after, so the file keeps its page.
    if (memory < 0 || pwrite(memory, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ftruncate(memory, static_cast<off_t>(bytes.size())) != 0) {
        fail("memory file", "cannot hold the input");
    }
    return name;
}

void requireSoundPuzzle(std::string_view command, const binp_unit::Grid& puzzle)
{
    if (!binp_unit::isGameSize(puzzle.size)) {
        fail(command, "a puzzle of size " + std::to_string(puzzle.size));
    }
    std::string problem;
    if (binp_unit::parsePuzzleText(binp_unit::puzzleText(puzzle)) != puzzle) {
        fail(command, "the puzzle read does not come back from its text");
    }
    const std::vector<std::uint8_t> file = puzzle_file::puzzleFileBytes(puzzle);
    const std::string_view fileBytes(reinterpret_cast<const char*>(file.data()), file.size());
    if (puzzle_file::readPuzzle(fileBytes, problem) != puzzle) {
        fail(command, "the puzzle read does not come back from its puzzle file: " + problem);
    }
}

// Printable ASCII, and printable characters of UTF-8 (a character that is no cell is
// named as it stands): nothing that ends the line or speaks to the terminal.
void requireOneLine(std::string_view command, const std::string& problem)
{
    if (problem.empty()) {
        fail(command, "no puzzle, and no word on why");
    }
    for (std::string_view rest = problem; !rest.empty();) {
        const std::size_t character = binp_unit::printableCharacterLength(rest);
        if (character == 0 && (rest.front() < ' ' || rest.front() > '~')) {
            fail(command, "a problem that is not one printable line: " + problem);
        }
        rest.remove_prefix(std::max<std::size_t>(character, 1));
    }
}

}  // namespace

void requireSoundReads(std::span<const std::uint8_t> bytes)
{
    const std::string& file = fileHolding(bytes);
    for (const CommandReader& reader : commandReaders) {
        std::string problem;
        const Puzzles puzzles = reader.read(file, problem);
        if (!puzzles) {
            requireOneLine(reader.command, problem);
            continue;
        }
        if (puzzles->empty()) {
            fail(reader.command, "no puzzle, and no word on why");
        }
        for (const binp_unit::Grid& puzzle : *puzzles) {
            requireSoundPuzzle(reader.command, puzzle);
        }
    }
}

}  // namespace command_readers
