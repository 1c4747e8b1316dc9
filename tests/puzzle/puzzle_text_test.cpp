// Puzzles as text: what is read as which board, what is not a puzzle and why, and
// text and grid round trips.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "puzzle/puzzle_text.h"

using namespace binp_unit;

// Each text is parsed and then printed again, so the expected board also pins down the form
// puzzleText writes: one line per row, '.' for an empty cell and a newline after the last row.
TEST(PuzzleText, ReadsTheBoardWhateverSurroundsItsCells)
{
    struct Case {
        const char* what;
        const char* text;
        const char* board;  // as puzzleText prints it
    };
    // Tabs count in two ways here. In a table row each field is one cell and an empty field an
    // empty cell, so tab, 1, tab, tab reads as ".1..". In the last case the middle field of the
    // second row holds two cells, so its tabs are mere spacing and the row has 1 + 2 + 1 = 4
    // cells. Some literals are split after a hex escape because the escape would otherwise swallow
    // a following '0' or '1' as one more hex digit.
    const Case cases[] = {
        {"rows of cells", "1..0\n....\n.1..\n...0\n", "1..0\n....\n.1..\n...0\n"},
        {"every empty mark", "1_-0\n....\n.1..\n...0", "1..0\n....\n.1..\n...0\n"},
        {"one line of N x N", "1..0.....1.....0", "1..0\n....\n.1..\n...0\n"},
        {"spaces and tabs between cells", "1 . . 0\n. .\t. .\n .1..\n...0  \n", "1..0\n....\n.1..\n...0\n"},
        {"blank lines and comments", "# from the paper\n\n1..0\n....\n  # half way\n.1..\n...0\n\n",
         "1..0\n....\n.1..\n...0\n"},
        {"Windows line ends", "1..0\r\n....\r\n.1..\r\n...0\r\n", "1..0\n....\n.1..\n...0\n"},
        {"a web page's no-break spaces and byte-order mark", "\xEF\xBB\xBF" "1\xC2\xA0.\xC2\xA0.\xC2\xA0" "0\n....\n.1..\n...0\n",
         "1..0\n....\n.1..\n...0\n"},
        {"six rows", "0.....\n......\n......\n......\n......\n.....1\n",
         "0.....\n......\n......\n......\n......\n.....1\n"},
        {"a web page's table: cells between tabs, an empty one as nothing", "1\t\t\t0\n\t\t\t\n\t1\t\t\n\t\t\t0\n",
         "1..0\n....\n.1..\n...0\n"},
        {"a table with spaces in its cells and Windows line ends",
         " 1 \t\t\xC2\xA0\t0\r\n\t\t\t\r\n\t1\t \t\r\n\t\t\t0\r\n", "1..0\n....\n.1..\n...0\n"},
        {"table rows among rows of text", "# copied\n1\t\t\t0\n....\n.1..\n\t\t\t0\n", "1..0\n....\n.1..\n...0\n"},
        {"tabs between cells that are not all table fields", "1\t.\t.\t0\n.\t..\t.\n.1..\n...0\n",
         "1..0\n....\n.1..\n...0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto grid = parsePuzzleText(c.text, &error);
        // Has to be an ASSERT: it leaves the test on a refused text, before the empty optional is
        // dereferenced below.
        ASSERT_TRUE(grid.has_value()) << error;
        EXPECT_EQ(puzzleText(*grid), c.board);
    }
}

TEST(PuzzleText, TextThatIsNoPuzzleSaysWhy)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // A bad character outranks a wrong shape: the two-row text with byte 0x01 is refused for the
    // byte, not for its row count. With several rows the row count sets the side, so six rows of
    // which four are 4 wide blame row 1 for not having 6 cells. A tab at the end of a table row
    // opens one more empty field, which makes 5 cells of 4. A blank or comment line splits the
    // text only when whole boards stand on both sides, here 4 rows and 4 rows.
    const Case cases[] = {
        {"", "no cells"},
        {"# nothing but a comment\n\n", "no cells"},
        {"1..0\n..x.\n.1..\n...0\n", "'x' in line 2 is not a cell"},
        {"1..0\n..2.\n.1..\n...0\n", "'2' in line 2 is not a cell"},
        {"1..0#\n....\n.1..\n...0\n", "'#' in line 1 is not a cell"},
        {"1..0\n\x01...\n", "'\\x01' in line 2 is not a cell"},
        {"1..0\n\xC2...\n", "'\\xC2' in line 2 is not a cell"},
        // A character beyond ASCII was named by its first byte (byte 0xC3).
        {"1..0\n.\xC3\xA9..\n", "'\xC3\xA9' in line 2 is not a cell"},
        {"\xE2\x9C\x93..0\n", "'\xE2\x9C\x93' in line 1 is not a cell"},
        {"\xF0\x9F\x98\x80\n", "'\xF0\x9F\x98\x80' in line 1 is not a cell"},
        {"1..0\n\xC2\x85...\n", "'\\xC2' in line 2 is not a cell"},  // a C1 control, NEL
        {"1..'\n", "'\\'' in line 1 is not a cell"},
        {"1..0.....1.....", "15 cells in one line: not a board of side 4, 6, 8, 10, 12 or 14"},
        {"1........", "9 cells in one line: not a board of side 4, 6, 8, 10, 12 or 14"},
        {"1..0\n....\n.1..\n", "3 rows: not a board of side 4, 6, 8, 10, 12 or 14"},
        {"1....\n.....\n.....\n.....\n.....\n", "5 rows: not a board of side 4, 6, 8, 10, 12 or 14"},
        {"1..0\n....\n.1...\n...0\n", "row 3 has 5 cells, not 4"},
        {"1..0\n....\n.1..\n...0\n....\n....\n", "row 1 has 4 cells, not 6"},
        {"1\t\t0\n....\n.1..\n...0\n", "row 1 has 3 cells, not 4"},
        {"1\t\t\t0\t\n....\n.1..\n...0\n", "row 1 has 5 cells, not 4"},
        {"1\t\tx\t0\n....\n.1..\n...0\n", "'x' in line 1 is not a cell"},
        {"1..0\n....\n.1..\n...0\n\n....\n....\n....\n....\n", "2 puzzles, where one is read"},
        // Two runs of generate joined by cat were read as one board of 6 cells a row.
        {"# seed 1\n1..0\n....\n.1..\n...0\n# seed 2\n....\n....\n....\n....\n", "2 puzzles, where one is read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(parsePuzzleText(c.text, &error).has_value());
        EXPECT_EQ(error, c.error);
        // The reason is optional: without a place to write it, the same text must still be
        // refused.
        EXPECT_FALSE(parsePuzzleText(c.text).has_value());
    }
}

// The grids are random digits, so nearly all of them break the puzzle's rules; reading must accept
// them anyway, as it judges only characters and shape.
TEST(PuzzleText, RandomGridsOfEverySizeComeBackAsTheyWent)
{
    std::mt19937 random(7);
    // Both bounds are included: -1 leaves the cell empty, 0 and 1 fill it.
    std::uniform_int_distribution<int> digit(-1, 1);
    for (int size = 4; size <= maxGameSize; size += 2) {
        for (int round = 0; round < 20; ++round) {
            Grid grid;
            grid.size = size;
            for (int y = 1; y <= size; ++y) {
                for (int x = 1; x <= size; ++x) {
                    setCellDigit(grid, x, y, digit(random));
                }
            }
            const std::string text = puzzleText(grid);
            SCOPED_TRACE(text);
            // An empty optional never equals a grid, so a refused text fails here too.
            EXPECT_EQ(parsePuzzleText(text), grid);
            // Without its line ends the text is size * size cells in one line, 16 for size 4, and
            // the reader has to find the side from that count alone.
            std::string oneLine;
            for (const char c : text) {
                if (c != '\n') {
                    oneLine += c;
                }
            }
            EXPECT_EQ(parsePuzzleText(oneLine), grid);
        }
    }
}

// What a reader of its own words (the window's check panel) is told of a text that is
// no puzzle; the board's shape is told only when every row agrees on it.
TEST(PuzzleText, TellsWhatIsWrongAsValues)
{
    using Kind = TextProblem::Kind;
    struct Case {
        const char* text;
        TextProblem problem;
    };
    // After the kind come the line or row number, the offending character, the cells per row and
    // the number of rows. Rows of 3, 2 and 3 cells share no width, which is told as -1.
    const Case cases[] = {
        {" \n# only\n", {Kind::noCells, 0, {}, 0, 0}},
        {"01\n1x\n", {Kind::notACell, 2, "x", 0, 0}},
        {"01\n1\xC3\xA9\n", {Kind::notACell, 2, "\xC3\xA9", 0, 0}},
        {"0101010", {Kind::oneLineNoBoard, 0, {}, 7, 1}},
        {"0\t1\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n", {Kind::rowCount, 0, {}, 7, 3}},
        {"010\n01\n100\n", {Kind::rowCount, 0, {}, -1, 3}},
        {"0101\n010\n....\n....\n", {Kind::rowLength, 2, {}, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextProblem problem;
        EXPECT_FALSE(readPuzzleText(c.text, problem).has_value());
        // The whole record is compared, so members that do not apply to a kind must hold their 0
        // or empty value.
        EXPECT_EQ(problem, c.problem);
    }
}
