// Generated puzzles are made as generate makes them, every processor at work, and each
// is printed with the seed of a one-puzzle run that makes it again. Puzzles from files
// are counted first, on every processor too: a book is for puzzles with one solution,
// and the first of a file that has none or several is the one named.
#include "book_command.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_input.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/out_file.h"
#include "cli/puzzle_batch.h"
#include "cli/puzzle_file.h"
#include "book/book_pdf.h"
#include "platform/processors.h"
#include "puzzle/fresh_seed.h"
#include "puzzle/generator.h"
#include "puzzle/solver.h"

namespace book_command {

namespace {

using book_pdf::BookPuzzle;
using joined_text::joined;

// What went wrong, as the one line that says so (without "tavrel: ").
struct Problem {
    std::string message;
};

// --out replaces without --force only what it could have written itself: a PDF, or a
// file that holds nothing.
constexpr out_file::Kind pdfFiles{"a PDF", "%PDF-"};

template <typename T>
using OrProblem = std::variant<T, Problem>;

OrProblem<std::vector<BookPuzzle>> generatedPuzzles(const command_line::Generate& request)
{
    const std::string size = std::to_string(request.size);
    const std::string_view level = binp_unit::levelName(request.level);
    if (!binp_unit::levelExistsAtSize(request.size, request.level)) {
        // Only 4 x 4 extreme, and every puzzle of that size has been counted.
        return Problem{joined({"book: no ", level, " puzzle exists at ", size, " x ", size,
                               " (an exhaustive count finds none)"})};
    }
    const std::uint64_t runSeed = request.seed ? *request.seed : binp_unit::freshSeed();
    std::vector<binp_unit::Grid> made;
    const puzzle_batch::RunEnd end = puzzle_batch::makePuzzles(
        request.size, request.level, runSeed, request.count, platform::usableProcessors(),
        [&](const binp_unit::Grid& puzzle) {
            made.push_back(puzzle);
            return true;
        });
    if (end != puzzle_batch::RunEnd::done) {
        return Problem{joined({"book: no ", level, " puzzle was found at ", size, " x ", size,
                               " in the attempts allowed; try another seed"})};
    }
    std::vector<BookPuzzle> puzzles(made.size());
    puzzle_batch::forEachIndex(made.size(), [&](std::size_t at) {
        const binp_unit::Grid& puzzle = made[at];
        puzzles[at] = {puzzle, binp_unit::countSolutions(puzzle, 1).solution, request.level,
                       binp_unit::remakingSeed(runSeed, at)};
    });
    return puzzles;
}

// The puzzles of one file, appended to puzzles, or what is wrong with the file.
std::optional<Problem> appendFilePuzzles(const std::string& file, std::vector<BookPuzzle>& puzzles)
{
    std::string error;
    const std::string name = command_input::inputName(file);
    const auto grids = puzzle_file::readPuzzlesInput(file, error);
    if (!grids) {
        return Problem{joined({"book: ", name, ": ", error})};
    }
    std::vector<binp_unit::SolutionCount> counts(grids->size());
    std::vector<binp_unit::Level> levels(grids->size());
    puzzle_batch::forEachIndex(grids->size(), [&](std::size_t at) {
        counts[at] = binp_unit::countSolutions((*grids)[at], 2);
        if (counts[at].count == 1) {
            levels[at] = binp_unit::puzzleLevel((*grids)[at], counts[at].solution);
        }
    });
    for (std::size_t at = 0; at < grids->size(); ++at) {
        const binp_unit::SolutionCount& counted = counts[at];
        if (counted.count != 1) {
            const std::string which = grids->size() > 1 ? joined({"puzzle ", std::to_string(at + 1), " "}) : "";
            return Problem{joined({"book: ", name, ": ", which, "has ",
                                   counted.count == 0 ? "no solution" : "more than one solution",
                                   "; a book takes puzzles with one"})};
        }
        puzzles.push_back({(*grids)[at], counted.solution, levels[at], std::nullopt});
    }
    return std::nullopt;
}

OrProblem<std::vector<BookPuzzle>> bookPuzzles(const command_line::Book& request)
{
    if (request.generated) {
        return generatedPuzzles(*request.generated);
    }
    std::vector<BookPuzzle> puzzles;
    for (const std::string& file : request.files) {
        if (auto problem = appendFilePuzzles(file, puzzles)) {
            return std::move(*problem);
        }
        if (puzzles.size() > command_line::maxBookPuzzles) {
            return Problem{joined({"book: more than ", std::to_string(command_line::maxBookPuzzles),
                                   " puzzles, the most a book holds, by ", command_input::inputName(file)})};
        }
    }
    return puzzles;
}

// SOURCE_DATE_EPOCH as the PDF's creation date, "" when it is not set, as the convention
// for reproducible builds asks.
OrProblem<std::string> creationDate()
{
    const char* const epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr) {
        return std::string();
    }
    const std::string_view text(epoch);
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    std::array<char, 32> date{};
    if (text.empty() || text.front() == '-' || end != epoch + text.size() || gmtime_r(&time, &parts) == nullptr ||
        std::strftime(date.data(), date.size(), "%Y-%m-%dT%H:%M:%SZ", &parts) == 0) {
        return Problem{joined({"book: SOURCE_DATE_EPOCH must be a whole number of seconds, not '", text, "'"})};
    }
    return std::string(date.data());
}

}  // namespace

int runBook(const command_line::Book& request)
{
    // Refused before the puzzles are made or read: a book of 100 000 takes a while.
    if (const auto refused = out_file::refusal(request.out, pdfFiles, request.force, request.files)) {
        return command_output::fail(*refused);
    }
    const OrProblem<std::string> date = creationDate();
    if (const auto* problem = std::get_if<Problem>(&date)) {
        return command_output::fail(problem->message);
    }
    const OrProblem<std::vector<BookPuzzle>> puzzles = bookPuzzles(request);
    if (const auto* problem = std::get_if<Problem>(&puzzles)) {
        return command_output::fail(problem->message);
    }
    std::string error;
    const auto pdf = book_pdf::bookPdf(std::get<std::vector<BookPuzzle>>(puzzles),
                                       {request.paper, request.perPage, request.title, std::get<std::string>(date)},
                                       error);
    if (!pdf) {
        return command_output::fail(joined({"book: the PDF cannot be made: ", error}));
    }
    return out_file::write(request.out, *pdf);
}

}  // namespace book_command
