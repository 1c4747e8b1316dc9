// The hint command on the real window: givens set in the board, play entered with a
// click on "play", hints asked for with the hint picture, Enter and Space, and what the
// board, the move chain, the message line and the picture show after each request.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "pixels.h"
#include "puzzle/binp_unit.h"
#include "tests/puzzle/deduction_pictures.h"
#include "window/board_view.h"
#include "window/colors.h"
#include "window_fixture.h"

namespace colors = Unit1::colors;

namespace {

const std::string next = " <SPACE> for next hint, <ECS> to cancel hint";

// A cell and its digit, as the tests compare cells.
struct ChainCell {
    int x;
    int y;
    int digit;
    friend bool operator==(const ChainCell&, const ChainCell&) = default;
};

std::ostream& operator<<(std::ostream& out, const ChainCell& c)
{
    return out << "(" << c.x << ", " << c.y << ") = " << c.digit;
}

enum class Request : std::uint8_t { picture, enter, space };

class HintCommand : public WindowTest {
protected:
    // An empty board of the picture's size with its rows as givens, shown; entry mode.
    void enterGivens(const std::vector<std::string_view>& rows)
    {
        const int size = static_cast<int>(rows.size());
        chooseSize(size);
        for (int y = 1; y <= size; ++y) {
            deduction_pictures::fillRow(form().game, y, rows[static_cast<std::size_t>(y - 1)]);
        }
        showBoard();
        processEvents();
    }

    void startPlay(const std::vector<std::string_view>& rows)
    {
        enterGivens(rows);
        click(form().playBtn);
        ASSERT_EQ(form().game.mode, game::mdPlay);
    }

    void request(Request how)
    {
        switch (how) {
        case Request::picture:
            click(form().hintBtn);
            break;
        case Request::enter:
            pressKey(Qt::Key_Return);
            break;
        case Request::space:
            pressKey(Qt::Key_Space);
            break;
        }
    }

    // The move chain in the order its cells were pushed, each a hint cell whose link
    // names the one before it; the first links to 0.
    std::vector<ChainCell> chain() const
    {
        std::vector<ChainCell> cells;
        for (std::uint8_t p = form().game.lastmove; p != 0 && cells.size() < 196;) {
            const binp_unit::TCell& cell = form().game.board[binp_unit::packedColumn(p)][binp_unit::packedRow(p)];
            EXPECT_EQ(cell.kind, binp_unit::ckHint) << "at packed position " << int(p);
            cells.insert(cells.begin(), ChainCell{binp_unit::packedColumn(p), binp_unit::packedRow(p), cell.digit});
            p = cell.link;
        }
        return cells;
    }

    std::vector<ChainCell> cellsWhere(const std::function<bool(const binp_unit::TCell&)>& picks) const
    {
        std::vector<ChainCell> cells;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                if (picks(form().game.board[x][y])) {
                    cells.push_back({x, y, form().game.board[x][y].digit});
                }
            }
        }
        return cells;
    }

    // Cells in rows top to bottom, each row left to right.
    std::vector<ChainCell> cellsOfKind(binp_unit::TCellKind kind) const
    {
        return cellsWhere([kind](const binp_unit::TCell& c) { return c.kind == kind; });
    }

    std::vector<ChainCell> highlighted() const
    {
        return cellsWhere([](const binp_unit::TCell& c) { return c.highlight != 0; });
    }

    // What cell (x, y) shows: its ground at a corner, grey digit pixels, ring pixels.
    struct Look {
        QColor ground;
        bool greyDigit;
        bool ring;
    };

    Look lookOf(int x, int y) const
    {
        const QImage image = windowImage().copy(form().gamebox->geometry());
        const QRect r = interior(x, y);
        return {image.pixelColor(r.topLeft()), countColour(image, r, qt(colors::lightGrey)) > 0,
                countPixels(image, r, isRing) > 0};
    }

    // Every hint cell shows a grey digit, on yellow while highlighted; the ring shows
    // on ringed alone, or nowhere when ringed is 0.
    void expectHintLooks(std::uint8_t ringed) const
    {
        for (const ChainCell& c : cellsOfKind(binp_unit::ckHint)) {
            SCOPED_TRACE(testing::Message() << c);
            const Look look = lookOf(c.x, c.y);
            EXPECT_EQ(look.ground, qt(form().game.board[c.x][c.y].highlight != 0 ? colors::yellow : colors::white));
            EXPECT_TRUE(look.greyDigit);
            EXPECT_EQ(look.ring, binp_unit::packPosition(c.x, c.y) == ringed);
        }
    }
};

// One request of a game and what it leaves.
struct Step {
    Request how;
    std::string message;
    std::vector<ChainCell> placed;  // in placing order
    bool keepsHighlight = false;    // nothing placed and the previous highlight stays
};

struct Game {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<Step> steps;
};

void PrintTo(const Game& game, std::ostream* out)
{
    *out << game.name;
}

class HintGame : public HintCommand, public testing::WithParamInterface<Game> {};

}  // namespace

// Each request places its cells on top of the chain, highlighted, the last one ringed;
// a request that places nothing clears the highlights, except at the rule check or the
// solved text, which leave them.
TEST_P(HintGame, EachRequestPlacesTheFirstDeductionAndNamesItsLine)
{
    const Game& game = GetParam();
    startPlay(game.rows);
    const std::vector<ChainCell> givens = cellsOfKind(binp_unit::ckGiven);
    std::vector<ChainCell> placed;
    std::vector<ChainCell> lit;
    for (const Step& step : game.steps) {
        SCOPED_TRACE(step.message);
        request(step.how);
        placed.insert(placed.end(), step.placed.begin(), step.placed.end());
        if (!step.keepsHighlight) {
            lit = step.placed;
        }
        EXPECT_EQ(message(), step.message);
        EXPECT_EQ(chain(), placed);
        EXPECT_EQ(cellsOfKind(binp_unit::ckHint).size(), placed.size());
        EXPECT_EQ(cellsOfKind(binp_unit::ckGiven), givens);
        EXPECT_EQ(highlighted(), lit);
        const bool headLit = !lit.empty() && lit.back() == placed.back();
        expectHintLooks(headLit ? form().game.lastmove : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HintGame,
    testing::Values(
        Game{"LineCompletionThenNothing",
             {"1__1", "____", "____", "____"},
             {{Request::picture, "Hint found in row 1" + next, {{2, 1, 0}, {3, 1, 0}}},
              {Request::space, "No hints.", {}}}},
        Game{"TwinRowsThenLinesToTheEnd",
             {"0101", "1010", "01__", "10__"},
             {{Request::enter, "Hint found comparing rows 1, 3" + next, {{3, 3, 1}, {4, 3, 0}}},
              {Request::space, "Hint found in column 3" + next, {{3, 4, 0}}},
              {Request::picture, "Hint found in row 4" + next, {{4, 4, 1}}},
              {Request::enter, "Game Solved. Hints: 4", {}, true}}},
        Game{"TwinPartnerBeforeTheCompleteRow",
             {"__0110", "011010", "100101", "100110", "011001", "__1001"},
             {{Request::picture, "Hint found comparing rows 4, 1" + next, {{1, 1, 0}, {2, 1, 1}}}}},
        // Filling this row's open cells can only break a rule, so it is reported instead.
        Game{"RowWithoutAValidCompletion",
             {"00_11_", "______", "______", "______", "______", "______"},
             {{Request::picture, "error in row 1: no valid completion", {}},
              {Request::space, "error in row 1: no valid completion", {}}}},
        Game{"ColumnWithoutAValidCompletionAfterARowWithADeduction",
             {"0_____", "0_____", "______", "1_____", "1_____", "_1_1_1"},
             {{Request::enter, "Hint found in row 6" + next, {{1, 6, 0}, {3, 6, 0}, {5, 6, 0}}},
              {Request::space, "error in column 1: no valid completion", {}}}}),
    [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

TEST_F(HintCommand, FirstHintLinksToTheHeadOfTheChainBeforeIt)
{
    startPlay({"1__1", "____", "____", "____"});
    request(Request::picture);
    EXPECT_EQ(form().game.board[2][1].link, 0);
    EXPECT_EQ(form().game.board[3][1].link, 18);
    EXPECT_EQ(form().game.lastmove, 19);
}

// Before the first "new" the hint picture is enabled in entry mode: a request checks
// the board and goes no further; Enter and Space are not requests there.
TEST_F(HintCommand, InEntryModeARequestOnlyReportsABrokenRuleOrTheSolvedBoard)
{
    struct Case {
        std::vector<std::string_view> rows;
        std::string pictureMessage;  // after a click on the hint picture
    };
    const std::string earlier = "earlier text";
    const Case cases[] = {
        {{"1__1", "____", "____", "____"}, earlier},
        {{"111_", "____", "____", "____"}, "error in row 1: 111 detected"},
        {{"0101", "1010", "0110", "1001"}, "Game Solved. Congratulations!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureMessage);
        enterGivens(c.rows);
        const std::vector<ChainCell> givens = cellsOfKind(binp_unit::ckGiven);
        for (const Request how : {Request::enter, Request::space, Request::picture}) {
            form().msglabel->setCaption(earlier);
            request(how);
            EXPECT_EQ(message(), how == Request::picture ? c.pictureMessage : earlier);
            EXPECT_EQ(cellsOfKind(binp_unit::ckGiven), givens);
            EXPECT_TRUE(cellsOfKind(binp_unit::ckHint).empty());
            EXPECT_EQ(form().game.mode, game::mdEntry);
        }
        binp_unit::clearBoard(form().game);
    }
}

TEST_F(HintCommand, RequestOnABrokenBoardReportsTheRuleAndKeepsTheHighlight)
{
    startPlay({"1__1", "____", "____", "____"});
    request(Request::space);
    for (const int y : {2, 3}) {
        form().game.board[2][y] = {binp_unit::ckUser, 0, 0, 0};
        binp_unit::updateLineMasks(form().game, 2, y);
    }
    form().msglabel->setCaption("");
    request(Request::enter);
    EXPECT_EQ(message(), "error in column 2: 000 detected");
    EXPECT_EQ(highlighted(), (std::vector<ChainCell>{{2, 1, 0}, {3, 1, 0}}));
}

// Esc takes the highlight off every hint cell and cuts the chain: "back" has nothing to
// take back, the next hint starts a new chain, and the solved text still counts every
// hint cell.
TEST_F(HintCommand, EscEndsTheHintAndCutsTheMoveChain)
{
    startPlay({"0101", "1010", "01__", "10__"});
    request(Request::space);
    request(Request::space);
    pressKey(Qt::Key_Escape);
    const std::vector<ChainCell> hints = {{3, 3, 1}, {4, 3, 0}, {3, 4, 0}};
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(cellsOfKind(binp_unit::ckHint), hints);
    expectHintLooks(0);

    click(form().BackBtn);
    EXPECT_EQ(cellsOfKind(binp_unit::ckHint), hints);
    pressBoard(2 * 40 + 20, 3 * 40 + 20);
    EXPECT_EQ(message(), "cannot change hint");

    request(Request::picture);
    EXPECT_EQ(message(), "Hint found in row 4" + next);
    EXPECT_EQ(chain(), (std::vector<ChainCell>{{4, 4, 1}}));
    request(Request::picture);
    EXPECT_EQ(message(), "Game Solved. Hints: 4");
}

TEST_F(HintCommand, EscRightAfterAUserMoveCutsTheChainJustTheSame)
{
    startPlay({"____", "____", "____", "____"});
    pressBoard(20, 20);
    ASSERT_EQ(form().game.lastmove, binp_unit::packPosition(1, 1));
    ASSERT_TRUE(lookOf(1, 1).ring);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_FALSE(lookOf(1, 1).ring);
    click(form().BackBtn);
    EXPECT_EQ(form().game.board[1][1].kind, binp_unit::ckUser);
    pressBoard(20, 20);
    EXPECT_EQ(message(), "use <BACK> button.");
    EXPECT_EQ(form().game.board[1][1].digit, 0);
}

// The hint's cells sit on the chain above the user's cell, so one "back" takes all of
// them and leaves the user's cell as the ringed head.
TEST_F(HintCommand, OneBackRemovesAWholeHint)
{
    startPlay({"1__1", "____", "____", "____"});
    pressBoard(3 * 40 + 20, 3 * 40 + 20);
    request(Request::enter);
    ASSERT_EQ(cellsOfKind(binp_unit::ckHint), (std::vector<ChainCell>{{2, 1, 0}, {3, 1, 0}}));
    EXPECT_EQ(form().game.board[2][1].link, binp_unit::packPosition(4, 4));
    click(form().BackBtn);
    EXPECT_TRUE(cellsOfKind(binp_unit::ckHint).empty());
    EXPECT_EQ(cellsOfKind(binp_unit::ckUser), (std::vector<ChainCell>{{4, 4, 0}}));
    EXPECT_EQ(form().game.lastmove, binp_unit::packPosition(4, 4));
    EXPECT_TRUE(lookOf(4, 4).ring);
    for (const int x : {2, 3}) {
        const Look look = lookOf(x, 1);
        EXPECT_EQ(look.ground, qt(colors::white));
        EXPECT_FALSE(look.greyDigit);
    }
}

// Found by trying it as a new user would: a wrong 1 in the first cell broke no rule,
// and the second hint then placed a 0 that made 000 in column 3 while the check panel
// still said "1 solution".
TEST_F(HintCommand, AHintThatWouldBreakARuleNamesTheLinesThatDisagreeAndPlacesNothing)
{
    chooseSize(6);
    clipboard.content = ".1....\n.1.1..\n..0.1.\n0.....\n....0.\n....0.\n";
    pressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form().checklabel->caption(), "1 solution");
    click(form().playBtn);
    pressBoard(20, 20);
    pressBoard(20, 20);
    ASSERT_EQ(form().game.board[1][1].digit, 1);
    request(Request::enter);
    ASSERT_EQ(message(), "Hint found in row 1" + next);
    request(Request::enter);
    EXPECT_EQ(message(), "error: row 2 and column 3 disagree");
    EXPECT_EQ(form().game.board[3][2].kind, binp_unit::ckEmpty);
    EXPECT_EQ(cellsOfKind(binp_unit::ckHint), (std::vector<ChainCell>{{3, 1, 0}, {6, 1, 0}}));
    EXPECT_EQ(lookOf(3, 1).ground, qt(colors::white));
    request(Request::enter);
    EXPECT_EQ(message(), "error: row 2 and column 3 disagree");
}
