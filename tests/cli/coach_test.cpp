// tavrel coach as a user runs it: the one line for a puzzle as text and for saved games
// with the player's cells on and off the move chain, and the failures with their exit
// status.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "files/file_image.h"

using namespace cli_test;

namespace {

// Its only solution is 0011 / 1001 / 1100 / 0110.
constexpr std::string_view uniquePuzzle = "..11\n.0..\n....\n..1.\n";

// x is the column and y the row, both from 1, so {1, 3, 0} puts a 0 in row 3 column 1.
struct PlayerCell {
    int x;
    int y;
    int digit;
    binp_unit::TCellKind kind = binp_unit::ckUser;
};

// A saved 4 x 4 game: givens from text, then the player's cells pushed on the chain in
// their order when onChain, else left off it as after Esc.
std::string savedGame(std::string_view givens, const std::vector<PlayerCell>& cells, bool onChain)
{
    io_unit::TStoredGame game;
    game.size = 4;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            // Each row of givens takes five characters, four marks and the line break, so x = 2, y
            // = 2 reads index 6, the 0 of uniquePuzzle. The index is not checked: givens needs all
            // four rows in full.
            const char mark = givens[static_cast<std::size_t>((y - 1) * 5 + x - 1)];
            if (mark != '.') {
                game.cells[x][y] = {binp_unit::ckGiven, static_cast<std::uint8_t>(mark - '0'), 0, 0};
            }
        }
    }
    // Each cell on the chain stores the head before it, and the head becomes 16 * row + column, so
    // the chain runs from the newest move to the oldest. For {1, 3, 0} then {1, 2, 1} the first
    // cell links to 0, the second to 49, and chainHead ends as 33. Coordinates from 1 keep 0 free
    // to mean the end; off the chain every link and the head stay 0.
    std::uint8_t head = 0;
    for (const PlayerCell& cell : cells) {
        game.cells[cell.x][cell.y] = {cell.kind, static_cast<std::uint8_t>(cell.digit), onChain ? head : std::uint8_t{0},
                                      0};
        head = onChain ? static_cast<std::uint8_t>(16 * cell.y + cell.x) : 0;
    }
    game.chainHead = head;
    const std::vector<std::uint8_t> image = io_unit::imageBytes(io_unit::gameImage(game), io_unit::wordsForSize(4));
    return {image.begin(), image.end()};
}

}  // namespace

TEST(Coach, SaysOneLineOfAPuzzleAsText)
{
    // Every verdict exits with 0, even for a board with an error. In uniquePuzzle the 1s in
    // columns 3 and 4 of row 1 force a 0 in column 2. The third board breaks no rule as given, but
    // row 1 must become 1001, which puts a third 0 in column 3.
    const struct {
        std::string_view puzzle;
        std::string line;
    } cases[] = {
        {uniquePuzzle, "step: row 1 column 2 = 0: pair: row 1 column 3, row 1 column 4\n"},
        {"....\n....\n....\n....\n", "no step: more than one solution remains\n"},
        {"1..1\n0.0.\n..10\n11..\n", "no solution\n"},
        {"000.\n....\n....\n....\n", "error in row 1: 000 detected\n"},
        {"0101\n0101\n1010\n1010\n", "error: duplicate rows 1 , 2\n"},
        {"0011\n1001\n1100\n0110\n", "solved\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.puzzle);
        const Finished finished = tavrel({"coach", "-"}, c.puzzle);
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_EQ(finished.out, c.line);
        EXPECT_EQ(finished.err, "");
    }
}

// GoogleTest wants one fixture class per suite name, so the tests that need a folder cannot share
// the name Coach with the plain ones.
class CoachFile : public CliTest {};

TEST_F(CoachFile, NamesTheMistakeOfASavedGameOnTheChainOrBeforeIt)
{
    // The solution has 1 in row 3 column 1, so the 0 there is the mistake. Under one user move it
    // is 2 back; as a hint it is also second from the top, yet 1 back, since a hint adds no press
    // of its own. In the last case the four 0s force rows 1 and 2 both to 0011, but with several
    // solutions no single cell can be blamed.
    const struct {
        const char* what;
        std::string_view givens;
        std::vector<PlayerCell> cells;
        bool onChain;
        std::string line;
    } cases[] = {
        {"on track", uniquePuzzle, {{1, 1, 0}, {1, 2, 1, binp_unit::ckHint}}, true,
         "step: row 1 column 2 = 0: pair: row 1 column 3, row 1 column 4\n"},
        {"a wrong move two presses of back deep", uniquePuzzle, {{1, 3, 0}, {1, 2, 1}}, true,
         "mistake: row 3 column 1: 2 back\n"},
        {"a wrong hint cell beneath a user move", uniquePuzzle, {{1, 2, 1}, {1, 3, 0, binp_unit::ckHint}, {4, 4, 0}},
         true, "mistake: row 3 column 1: 1 back\n"},
        {"a wrong cell off the chain", uniquePuzzle, {{1, 2, 1}, {1, 3, 0}}, false,
         "mistake before the chain: row 3 column 1\n"},
        {"several solutions and wrong cells off the chain", "....\n....\n....\n....\n",
         {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {2, 2, 0}}, false, "mistake before the chain\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Finished finished = tavrel({"coach", writeFile("BIN_game", savedGame(c.givens, c.cells, c.onChain))});
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_EQ(finished.out, c.line);
    }
}

TEST_F(CoachFile, NamesTheFileAndWhatIsWrongWhenItHoldsNoGame)
{
    const std::string whole = savedGame(uniquePuzzle, {}, true);
    // Only the last four bytes are missing, so the refusal comes from the cut alone.
    const std::string path = writeFile("BIN_cut", whole.substr(0, whole.size() - 4));
    const Finished cut = tavrel({"coach", path});
    EXPECT_EQ(cut.exitStatus, 2);
    EXPECT_EQ(cut.out, "");
    EXPECT_EQ(cut.err, "tavrel: '" + path + "': damaged puzzle file\n");
    const Finished missing = tavrel({"coach", pathOf("missing")});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.err, "tavrel: '" + pathOf("missing") + "': cannot be read: No such file or directory\n");
}

// Two runs of generate joined by cat were read as one board whose rows were too short.
TEST_F(CoachFile, SaysThatTwoJoinedRunsOfGenerateHoldTwoPuzzles)
{
    const std::string path = writeFile("joined", tavrel({"generate", "--size", "6", "--seed", "1"}).out +
                                                     tavrel({"generate", "--size", "6", "--seed", "2"}).out);
    const Finished joined = tavrel({"coach", path});
    EXPECT_EQ(joined.exitStatus, 2);
    EXPECT_EQ(joined.err, "tavrel: '" + path + "': not a puzzle: 2 puzzles, where one is read\n");
}

TEST(Coach, RefusesBadArgumentsInOneLine)
{
    // The puzzle on standard input is good, so even the case with "-" can fail only for its
    // arguments.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"coach"}, {"coach", "one", "two"}, {"coach", "--limit", "2", "-"}}) {
        // The word counts 1, 3 and 4 differ, which is enough to tell the cases apart.
        SCOPED_TRACE(words.size());
        expectUsageFailure(tavrel(words, uniquePuzzle));
    }
}
