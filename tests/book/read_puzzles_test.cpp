// The puzzles a book takes from one file: each part of a text between blank lines, as
// generate prints them, or a puzzle file's one puzzle; the part that is no puzzle named.
#include <gtest/gtest.h>

#include <string>

#include "cli/puzzle_file.h"
#include "puzzle/puzzle_text.h"

namespace {

// Hands readPuzzles whole inputs from memory and checks both outcomes: a list of boards, or no
// list and a message in problem. Boards read from text are turned back into text by this helper,
// so a mismatch shows their rows.
std::vector<std::string> textsOf(const std::vector<binp_unit::Grid>& puzzles)
{
    std::vector<std::string> texts;
    for (const binp_unit::Grid& puzzle : puzzles) {
        texts.push_back(binp_unit::puzzleText(puzzle));
    }
    return texts;
}

}  // namespace

TEST(ReadPuzzles, TakesEachPartBetweenBlankLinesAndSkipsPartsOfCommentsAlone)
{
    // The first part is a comment alone, the separator includes a line of a space and a tab, the
    // second comment sits directly on its puzzle, and the end has CRLF line breaks. Two puzzles
    // must remain.
    const std::string text = "# a week of puzzles\n\n1...\n....\n....\n...0\n \t\n\n# tuesday\n.1..\n....\n..0.\n....\r\n\r\n";
    std::string problem;
    const auto puzzles = puzzle_file::readPuzzles(text, problem);
    ASSERT_TRUE(puzzles) << problem;
    EXPECT_EQ(textsOf(*puzzles), (std::vector<std::string>{"1...\n....\n....\n...0\n", ".1..\n....\n..0.\n....\n"}));
}

TEST(ReadPuzzles, TakesAPuzzleFileAsItsOnePuzzle)
{
    const binp_unit::Grid puzzle = *binp_unit::parsePuzzleText("1.....\n......\n..0...\n......\n......\n.....1\n");
    const std::vector<std::uint8_t> bytes = puzzle_file::puzzleFileBytes(puzzle);
    std::string problem;
    // The length is passed along because the bytes are binary: a zero byte must not end the view.
    const auto puzzles =
        puzzle_file::readPuzzles(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problem);
    ASSERT_TRUE(puzzles) << problem;
    EXPECT_EQ(*puzzles, std::vector<binp_unit::Grid>{puzzle});
}

TEST(ReadPuzzles, NamesThePartThatIsNoPuzzleAndRefusesATextWithoutOne)
{
    struct Case {
        std::string text;
        std::string problem;
    };
    // The number appears only when the text has several parts: a good 4 x 4 board before the bad
    // part gives "puzzle 2: ", a lone bad part gives none.
    const std::vector<Case> cases = {
        {"1...\n....\n....\n....\n\n1..\n...\n...\n", "puzzle 2: not a puzzle: "},
        {"1..\n...\n...\n", "not a puzzle: "},
        {"# nothing\n\n\n", "not a puzzle: no puzzle in it"},
        {"", "not a puzzle: no puzzle in it"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        std::string problem;
        EXPECT_FALSE(puzzle_file::readPuzzles(each.text, problem));
        // Only the start is compared, which leaves the wording of the detailed reason free.
        EXPECT_TRUE(problem.starts_with(each.problem)) << problem;
    }
}
