// The generator: every puzzle of a table of sizes, levels and seeds has one solution,
// its level and no given too many; seeds give the same puzzles everywhere; levels
// that cannot be made are refused at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "brute_force_count.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solution_draw.h"
#include "puzzle/solver.h"

using namespace binp_unit;

namespace {

constexpr Level levels[] = {Level::easy, Level::medium, Level::hard, Level::extreme};

// Taking away any one given leaves more than one solution or a higher level.
void expectMinimal(const Grid& puzzle, Level level)
{
    for (int y = 1; y <= puzzle.size; ++y) {
        for (int x = 1; x <= puzzle.size; ++x) {
            if (cellDigit(puzzle, x, y) < 0) {
                continue;
            }
            Grid without = puzzle;
            setCellDigit(without, x, y, -1);
            const SolutionCount counted = countSolutions(without, 2);
            const bool more = counted.count > 1;
            EXPECT_TRUE(more || puzzleLevel(without, counted.solution) > level) << "given " << x << ", " << y << " can go";
        }
    }
}

TEST(GeneratePuzzle, MakesMinimalPuzzlesWithOneSolutionOfTheLevelAsked)
{
    for (int size = 4; size <= maxGameSize; size += 2) {
        for (const Level level : levels) {
            if (!levelExistsAtSize(size, level)) {
                continue;
            }
            for (const std::uint64_t seed : {1u, 2u, 77u}) {
                SCOPED_TRACE(std::to_string(size) + " x " + std::to_string(size) + " " +
                             std::string(levelName(level)) + ", seed " + std::to_string(seed));
                const std::optional<Grid> puzzle = generatePuzzle(size, level, seed);
                ASSERT_TRUE(puzzle.has_value());
                ASSERT_EQ(puzzle->size, size);
                const SolutionCount counted = countSolutions(*puzzle, 2);
                ASSERT_EQ(counted.count, 1u);
                if (size <= 6) {
                    EXPECT_EQ(brute_force::Counter(*puzzle).solutions().size(), 1u);
                }
                EXPECT_EQ(puzzleLevel(*puzzle, counted.solution), level);
                expectMinimal(*puzzle, level);
            }
        }
    }
}

struct GoldenPuzzle {
    int size;
    Level level;
    std::uint64_t seed;
    std::string_view text;
};

// A change of these texts is a change of every puzzle a seed ever gave.
const GoldenPuzzle goldenPuzzles[] = {
    {4, Level::medium, 1, "....\n1.1.\n..10\n0...\n"},
    {6, Level::hard, 0, "1.....\n....0.\n......\n1..1..\n..0...\n11..1.\n"},
    {4, Level::hard, 0, "0.1.\n.1.0\n10..\n..01\n"},
    {6, Level::extreme, 1, ".0.1..\n0.....\n..1..1\n....0.\n.1....\n..0...\n"},
    {8, Level::easy, 0, ".1...10.\n..0.....\n0..1...0\n.....11.\n....0...\n1.1.....\n1.1..0.1\n........\n"},
    {14, Level::medium, 3,
     ".00.0......0.0\n"
     "..11..........\n"
     "........1.....\n"
     "...........0..\n"
     "...0..11..1...\n"
     ".0...11.....1.\n"
     ".............0\n"
     "...1...11...1.\n"
     ".00.......0...\n"
     ".....1........\n"
     ".0........0..1\n"
     "....0.....00..\n"
     ".1..0....1....\n"
     ".1....0.....1.\n"},
};

TEST(GeneratePuzzle, GivesTheSamePuzzleForTheSameSeed)
{
    for (const GoldenPuzzle& golden : goldenPuzzles) {
        SCOPED_TRACE(std::to_string(golden.size) + " " + std::string(levelName(golden.level)));
        EXPECT_EQ(puzzleText(generatePuzzle(golden.size, golden.level, golden.seed).value()), golden.text);
    }
    for (const std::uint64_t seed : {5u, 6u}) {
        EXPECT_EQ(generatePuzzle(10, Level::hard, seed), generatePuzzle(10, Level::hard, seed));
    }
    EXPECT_NE(generatePuzzle(10, Level::medium, 5), generatePuzzle(10, Level::medium, 6));
}

// The seed behind "tavrel generate --size 14 --level extreme --seed 185389731478652647",
// whose third solution draw walked into a corner that took 11 s to leave: the draw is
// given up and drawn again, and the seed still makes one puzzle, this one, of its level.
TEST(GeneratePuzzle, AnUnluckySeedGivesUpItsSlowDrawAndStillDecidesThePuzzle)
{
    const std::optional<Grid> puzzle = generatePuzzle(14, Level::extreme, puzzleSeed(185389731478652647u, 0));
    ASSERT_TRUE(puzzle.has_value());
    EXPECT_EQ(puzzleText(*puzzle),
              ".....0...0....\n"
              "0.......0.....\n"
              ".0..1..1..11.1\n"
              ".....00.......\n"
              "1.0..1.....0..\n"
              "..0....1.....1\n"
              "...0........11\n"
              "1....0.00..11.\n"
              "....0....0....\n"
              "..............\n"
              ".0..1..01..0..\n"
              ".............0\n"
              "0.0..0...00...\n"
              "..0.00.1...0..\n");
    const SolutionCount counted = countSolutions(*puzzle, 2);
    ASSERT_EQ(counted.count, 1u);
    EXPECT_EQ(puzzleLevel(*puzzle, counted.solution), Level::extreme);
}

// The budget of the window's thread counts attempts, not time: within it the puzzle is
// the one the seed gives without a budget; a budget an attempt short of what the seed
// needs gives up before it. Seed 8 of 8 x 8 extreme is one of the few that need more
// attempts than the live budget allows.
TEST(GeneratePuzzle, AWorkBudgetGivesTheSeedsPuzzleOrGivesUp)
{
    for (const GoldenPuzzle& golden : goldenPuzzles) {
        SCOPED_TRACE(std::to_string(golden.size) + " " + std::string(levelName(golden.level)));
        EXPECT_EQ(generateLivePuzzle(golden.size, golden.level, golden.seed),
                  generatePuzzle(golden.size, golden.level, golden.seed));
    }
    // Hard attempts at 14 x 14 end hard one and a half times in two: some seeds need a
    // second or a third.
    constexpr std::uint64_t attemptAtFourteen = 14 * 14 * 14 * 14;
    std::uint64_t mostAttempts = 0;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::optional<Grid> unbudgeted = generatePuzzle(14, Level::hard, seed);
        ASSERT_TRUE(unbudgeted.has_value());
        EXPECT_EQ(generateLivePuzzle(14, Level::hard, seed), unbudgeted);
        EXPECT_EQ(generatePuzzleWithin(14, Level::hard, seed, 0), unbudgeted);
        std::uint64_t attempts = 1;
        while (!generatePuzzleWithin(14, Level::hard, seed, attempts * attemptAtFourteen)) {
            ++attempts;
            ASSERT_LE(attempts, 200u);
        }
        EXPECT_EQ(generatePuzzleWithin(14, Level::hard, seed, attempts * attemptAtFourteen), unbudgeted);
        EXPECT_EQ(generatePuzzleWithin(14, Level::hard, seed, attempts * attemptAtFourteen - 1), std::nullopt);
        mostAttempts = std::max(mostAttempts, attempts);
    }
    EXPECT_GT(mostAttempts, 1u);

    EXPECT_EQ(generateLivePuzzle(8, Level::extreme, 8), std::nullopt);
    const std::optional<Grid> slowSeed = generatePuzzle(8, Level::extreme, 8);
    ASSERT_TRUE(slowSeed.has_value());
    const SolutionCount counted = countSolutions(*slowSeed, 2);
    ASSERT_EQ(counted.count, 1u);
    EXPECT_EQ(puzzleLevel(*slowSeed, counted.solution), Level::extreme);
}

// The two pairs that attempts reach too rarely come from the puzzles found once: a
// thousand seeds reach every one of the 144 hard 4 x 4 puzzles and hundreds of turned
// extreme 6 x 6 ones, every one as the generator promises.
TEST(GeneratePuzzle, MakesTheRarePairsFromManySeeds)
{
    struct RarePair {
        int size;
        Level level;
        std::size_t fewestDistinct;
    };
    const RarePair rarePairs[] = {{4, Level::hard, 144}, {6, Level::extreme, 500}};
    for (const auto& [size, level, fewestDistinct] : rarePairs) {
        std::set<std::string> texts;
        for (std::uint64_t seed = 0; seed < 1000; ++seed) {
            SCOPED_TRACE(std::to_string(size) + " x " + std::to_string(size) + ", seed " + std::to_string(seed));
            const std::optional<Grid> puzzle = generatePuzzle(size, level, seed);
            ASSERT_TRUE(puzzle.has_value());
            ASSERT_EQ(brute_force::Counter(*puzzle).solutions().size(), 1u);
            const SolutionCount counted = countSolutions(*puzzle, 2);
            EXPECT_EQ(puzzleLevel(*puzzle, counted.solution), level);
            expectMinimal(*puzzle, level);
            texts.insert(puzzleText(*puzzle));
        }
        EXPECT_GE(texts.size(), fewestDistinct);
    }
}

TEST(GeneratePuzzle, RefusesAtOnceWhatCannotBeMade)
{
    EXPECT_TRUE(levelExistsAtSize(4, Level::hard));
    EXPECT_TRUE(levelExistsAtSize(6, Level::extreme));
    EXPECT_FALSE(levelExistsAtSize(4, Level::extreme));
    EXPECT_EQ(generatePuzzle(4, Level::extreme, 1), std::nullopt);
    for (const int size : {0, 3, 5, 16}) {
        for (const Level level : levels) {
            EXPECT_FALSE(levelExistsAtSize(size, level)) << size;
            EXPECT_EQ(generatePuzzle(size, level, 1), std::nullopt) << size;
        }
    }
    EXPECT_EQ(generatePuzzle(4, Level::extreme, 1), std::nullopt);
}

TEST(PuzzleSeed, DependsOnRunSeedAndIndexAlone)
{
    EXPECT_EQ(puzzleSeed(7, 3), puzzleSeed(7, 3));
    std::set<std::uint64_t> seeds;
    for (std::uint64_t index = 0; index < 1000; ++index) {
        seeds.insert(puzzleSeed(42, index));
    }
    seeds.insert(puzzleSeed(43, 0));
    EXPECT_EQ(seeds.size(), 1001u);
}

// A book prints this seed beside each generated puzzle, for "generate --seed" to make
// that one puzzle again; the largest seeds wrap around.
TEST(RemakingSeed, StartsARunWhoseFirstPuzzleIsTheGivenOne)
{
    for (const std::uint64_t runSeed : {std::uint64_t{0}, std::uint64_t{2024}, ~std::uint64_t{0}}) {
        for (const std::uint64_t index : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{999}}) {
            EXPECT_EQ(puzzleSeed(remakingSeed(runSeed, index), 0), puzzleSeed(runSeed, index)) << runSeed << " " << index;
        }
    }
    EXPECT_EQ(remakingSeed(2024, 0), 2024u);
}

TEST(DrawSolution, ReachesEveryValidBoardOfFourByFour)
{
    std::mt19937_64 random(3);
    LineCompletionMemo memo(4);
    std::set<std::string> boards;
    for (int k = 0; k < 2000; ++k) {
        const Grid solution = drawSolution(4, random, memo);
        ASSERT_EQ(countSolutions(solution, 2).count, 1u);
        ASSERT_EQ(puzzleText(solution).find('.'), std::string::npos);
        boards.insert(puzzleText(solution));
    }
    EXPECT_EQ(boards.size(), 72u);
}

}  // namespace
