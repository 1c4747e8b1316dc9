// tavrel generate as a user runs it: seeded output that repeats, many puzzles one blank
// line apart, the levels, puzzle files, and the failures with their exit status.
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "files/file_image.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

using namespace cli_test;
using binp_unit::Grid;
using binp_unit::Level;

namespace {

// The puzzles of a run's output, which holds them one blank line apart.
std::vector<std::string> puzzleTexts(const std::string& output)
{
    std::vector<std::string> texts;
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t blank = output.find("\n\n", start);
        const std::size_t end = blank == std::string::npos ? output.size() : blank + 1;
        texts.push_back(output.substr(start, end - start));
        start = blank == std::string::npos ? output.size() : blank + 2;
    }
    return texts;
}

Grid parsed(const std::string& text)
{
    const std::optional<Grid> grid = binp_unit::parsePuzzleText(text);
    EXPECT_TRUE(grid) << text;
    return grid.value_or(Grid{});
}

TEST(Generate, GivesTheSameTextForTheSameSeed)
{
    const Finished first = tavrel({"generate", "--size", "10", "--seed", "42"});
    const Finished second = tavrel({"generate", "--seed=42", "--size=10"});
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, second.out);
    const Grid puzzle = parsed(first.out);
    EXPECT_EQ(puzzle.size, 10);
    EXPECT_EQ(binp_unit::puzzleText(puzzle), first.out);
    EXPECT_EQ(binp_unit::countSolutions(puzzle, 2).count, 1U);
}

TEST(Generate, TakesAFreshSeedWhenNoneIsGiven)
{
    EXPECT_NE(tavrel({"generate", "--size", "14"}).out, tavrel({"generate", "--size", "14"}).out);
}

// Puzzle i of a run comes from the run's seed and i alone: the first puzzles of a long
// run, made in batches on many threads, are those of a short run.
TEST(Generate, PrintsCountPuzzlesOneBlankLineApartInIndexOrder)
{
    const Finished few = tavrel({"generate", "--size", "6", "--seed", "7", "--count", "3"});
    const Finished many = tavrel({"generate", "--size", "4", "--level", "easy", "--seed", "7", "--count", "5000"});
    ASSERT_EQ(few.exitStatus, 0) << few.err;
    ASSERT_EQ(many.exitStatus, 0) << many.err;

    const std::vector<std::string> fewTexts = puzzleTexts(few.out);
    ASSERT_EQ(fewTexts.size(), 3U) << few.out;
    EXPECT_EQ(fewTexts[0], tavrel({"generate", "--size", "6", "--seed", "7"}).out);
    for (const std::string& text : fewTexts) {
        EXPECT_EQ(binp_unit::countSolutions(parsed(text), 2).count, 1U) << text;
    }
    const std::vector<std::string> manyTexts = puzzleTexts(many.out);
    ASSERT_EQ(manyTexts.size(), 5000U);
    for (std::size_t index : {std::size_t{0}, std::size_t{4999}}) {
        EXPECT_EQ(manyTexts[index], binp_unit::puzzleText(*binp_unit::generatePuzzle(
                                        4, Level::easy, binp_unit::puzzleSeed(7, index))));
    }
    for (const std::string& text : manyTexts) {
        ASSERT_EQ(parsed(text).size, 4) << text;
    }
}

TEST(Generate, MakesPuzzlesOfTheLevelAskedAndMediumUnlessAsked)
{
    struct LevelCase {
        std::vector<std::string> levelArguments;
        Level level;
    };
    const std::vector<LevelCase> cases = {
        {{}, Level::medium},
        {{"--level", "easy"}, Level::easy},
        {{"--level", "medium"}, Level::medium},
        {{"--level", "hard"}, Level::hard},
    };
    for (const LevelCase& each : cases) {
        SCOPED_TRACE(binp_unit::levelName(each.level));
        std::vector<std::string> arguments{"generate", "--size", "8", "--seed", "3"};
        arguments.insert(arguments.end(), each.levelArguments.begin(), each.levelArguments.end());
        const Finished finished = tavrel(arguments);
        ASSERT_EQ(finished.exitStatus, 0) << finished.err;
        const binp_unit::Grid puzzle = parsed(finished.out);
        EXPECT_EQ(binp_unit::puzzleLevel(puzzle, binp_unit::countSolutions(puzzle, 2).solution), each.level);
    }
}

TEST(Generate, MakesTheLevelsThatAttemptsReachRarely)
{
    struct RareCase {
        std::string size;
        std::string level;
        Level expected;
    };
    const RareCase cases[] = {{"4", "hard", Level::hard}, {"6", "extreme", Level::extreme}};
    for (const RareCase& each : cases) {
        SCOPED_TRACE(each.size + " " + each.level);
        const Finished finished = tavrel({"generate", "--size", each.size, "--level", each.level, "--seed", "5"});
        ASSERT_EQ(finished.exitStatus, 0) << finished.err;
        const binp_unit::Grid puzzle = parsed(finished.out);
        const binp_unit::SolutionCount counted = binp_unit::countSolutions(puzzle, 2);
        EXPECT_EQ(counted.count, 1u);
        EXPECT_EQ(binp_unit::puzzleLevel(puzzle, counted.solution), each.expected);
    }
}

TEST(Generate, SaysWhenALevelCannotBeMadeAtTheSize)
{
    ASSERT_FALSE(binp_unit::levelExistsAtSize(4, Level::extreme));
    const Finished finished = tavrel({"generate", "--size", "4", "--level", "extreme"});
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(finished.err, "tavrel: generate: no extreme puzzle exists at 4 x 4 (an exhaustive count finds none)\n");
}

TEST(Generate, RefusesBadArgumentsInOneLine)
{
    const std::vector<std::vector<std::string>> badArguments = {
        {},
        {"--level", "easy"},
        {"--size"},
        {"--size", "7"},
        {"--size", "16"},
        {"--size", "ten"},
        {"--size", "6", "--level", "tricky"},
        {"--size", "6", "--count", "0"},
        {"--size", "6", "--count", "-3"},
        {"--size", "6", "--seed", "-1"},
        {"--size", "6", "--seed", "99999999999999999999999"},
        {"--size", "6", "--colour", "red"},
        {"--size", "6", "extra"},
        {"--size", "6", "--count", "2", "--out", "BIN_two"},
    };
    for (const auto& arguments : badArguments) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::vector<std::string> words{"generate"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        expectUsageFailure(tavrel(words));
    }
}

class GenerateFile : public CliTest {};

// The file holds the printed puzzle's givens and nothing else, so "open" continues it
// in play mode with the givens alone; it replaces a file of that name whole.
TEST_F(GenerateFile, WritesThePuzzleAsGivensOnlyInPlaceOfAnOldFile)
{
    const std::string path = writeFile("BIN_new", "an older file");
    const Finished finished = tavrel({"generate", "--size", "8", "--seed", "9", "--out", path});
    ASSERT_EQ(finished.exitStatus, 0) << finished.err;
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"BIN_new"});

    const std::string bytes = contentOfFile(path);
    io_unit::TStoredGame game;
    ASSERT_EQ(io_unit::readBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), game),
              io_unit::fsDone);
    EXPECT_EQ(bytes.size(), 4U * io_unit::wordsForSize(8));
    EXPECT_EQ(game.size, 8);
    EXPECT_EQ(game.chainHead, 0);
    Grid givens;
    givens.size = 8;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const binp_unit::TCell cell = game.cells[x][y];
            EXPECT_TRUE(cell.kind == binp_unit::ckEmpty || cell.kind == binp_unit::ckGiven);
            EXPECT_EQ(cell.link, 0);
            EXPECT_EQ(cell.highlight, 0);
            if (cell.kind == binp_unit::ckGiven) {
                binp_unit::setCellDigit(givens, x, y, cell.digit);
            }
        }
    }
    EXPECT_EQ(binp_unit::puzzleText(givens), tavrel({"generate", "--size", "8", "--seed", "9"}).out);
}

TEST_F(GenerateFile, WritesNothingWhereTheFileCannotBeMade)
{
    const std::string path = pathOf("missing/BIN_puzzle");
    const Finished finished = tavrel({"generate", "--size", "6", "--out", path});
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.err, "tavrel: " + path + ": cannot be written: No such file or directory\n");
    EXPECT_TRUE(namesInFolder().empty());
}

}  // namespace
