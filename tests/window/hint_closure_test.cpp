// The closure of the two hint strategies ends where the hint command, asked again and
// again on the window's board in play mode, ends: on the same cells, and solved, with
// "No hints." or at a line that cannot be completed as the closure is complete, stuck
// or broken.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/hint_command.h"
#include "puzzle/binp_unit.h"
#include "puzzle/grid.h"
#include "puzzle/hint_fixpoint.h"
#include "puzzle/puzzle_text.h"
#include "tests/puzzle/deduction_pictures.h"
#include "window/board_view.h"
#include "window/game_operation.h"
#include "window_fixture.h"

namespace {

using binp_unit::Closure;

// The rows are views of string literals, which outlive the case; views of temporary strings would
// dangle.
struct ClosureCase {
    std::string name;
    std::vector<std::string_view> rows;  // '.' an empty cell
    Closure closure;
};

class HintClosure : public WindowTest {
protected:
    // The number of rows is the board's size, so a picture must be square. The closing assertion
    // leaves only this helper: after a failure the calling test still runs on.
    void startPlay(const std::vector<std::string_view>& rows)
    {
        const int size = static_cast<int>(rows.size());
        chooseSize(size);
        for (int y = 1; y <= size; ++y) {
            // A view cannot be changed, so the row is copied before its dots become the
            // underscores used for empty cells in the pictures given to fillRow. Board rows count
            // from 1, the vector from 0.
            std::string row(rows[static_cast<std::size_t>(y - 1)]);
            std::replace(row.begin(), row.end(), '.', '_');
            deduction_pictures::fillRow(form().game, y, row);
        }
        showBoard();
        click(form().playBtn);
        ASSERT_EQ(form().game.mode, game::mdPlay);
    }

    // Hint requests until one places nothing; the message of that last one.
    std::string hintUntilNothingIsPlaced()
    {
        // The largest board has 14 x 14 = 196 cells. If each hint fills at least one, request 197
        // at the latest must place nothing, and the inclusive bound allows just that many.
        for (int request = 0; request <= 196; ++request) {
            form().runOperation(game::hintCommand);
            const std::string text = message();
            if (text.rfind("Hint found", 0) != 0) {
                return text;
            }
        }
        // FAIL() would not compile in a function that returns a value, so the failure is recorded
        // and the last message is returned.
        ADD_FAILURE() << "the hints never stopped";
        return message();
    }
};

TEST_F(HintClosure, EndsWhereRepeatedHintsEnd)
{
    // In the broken row a 0 and a 1 are left for cells 3 and 6, as each digit comes three times in
    // six cells. A 0 in cell 3 makes 000 and a 1 there makes 111, so neither order works.
    const ClosureCase cases[] = {
        {"easy 8 x 8",
         {"....0.0.", ".0......", "...1..11", "......11", "..0.....", ".11.....", ".......1", ".11.0..."},
         Closure::complete},
        {"medium 10 x 10",
         {"...0......", "1.........", "...11..00.", "........11", "..........", "..1..11..0", "1.1...1...",
          "1...1.....", "..1....1..", ".0....0..."},
         Closure::complete},
        {"hard 12 x 12",
         {"............", "..0.1.0..11.", "11..1.....1.", "1.....1.....", "..........1.", "1...0.......",
          "............", "0...00...0..", "......1..0.1", "0...........", "....11..00..", "...0........"},
         Closure::stuck},
        {"extreme 14 x 14",
         {"0.......1..1.1", "0........0....", "..00.......00.", ".1...00...1...", "...........0..",
          "...0...0......", "0.........0...", "...1.........0", "1........0....", "..00..1..00...",
          "...0........0.", ".......0....00", "....0...10....", ".1.1..1..0...."},
         Closure::stuck},
        {"a row that cannot be completed", {"00.11.", "......", "......", "......", "......", "......"},
         Closure::broken},
    };
    for (const ClosureCase& c : cases) {
        SCOPED_TRACE(c.name);
        startPlay(c.rows);
        // Read before the first hint, so the closure starts from the same position as the hint
        // command and owes nothing to the cells it places.
        const binp_unit::Grid puzzle = binp_unit::givensOfBoard(form().game);
        const std::string last = hintUntilNothingIsPlaced();
        const binp_unit::HintFixpoint closure = binp_unit::hintFixpoint(puzzle);
        EXPECT_EQ(closure.closure, c.closure);
        if (c.closure == Closure::complete) {
            EXPECT_EQ(last.rfind("Game Solved.", 0), 0u) << last;
        } else if (c.closure == Closure::stuck) {
            EXPECT_EQ(last, "No hints.");
        } else {
            EXPECT_NE(last.find("no valid completion"), std::string::npos) << last;
        }
        // For a broken puzzle only the closure's verdict and the last message are checked, not the
        // cells filled on the way.
        if (c.closure != Closure::broken) {
            EXPECT_EQ(binp_unit::puzzleText(binp_unit::filledCellsOfBoard(form().game)), binp_unit::puzzleText(closure.board));
        }
        // Ends this game before startPlay chooses a size and fills in the rows of the next case.
        click(form().newBtn);
    }
}

}  // namespace
