// A whole puzzle played with the coach alone, as a player stuck on a hard or extreme
// puzzle from "random" plays it: every press places one cell with its reason, none is
// ever wrong, and the puzzle ends solved with every cell counted as a hint.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/check_report.h"
#include "game/coach.h"
#include "game/entry_mode.h"
#include "game/game.h"
#include "game/given_puzzles.h"
#include "game/play_mode.h"
#include "puzzle/board.h"
#include "puzzle/grid.h"
#include "puzzle/rule_check.h"
#include "puzzle/level.h"
#include "puzzle/solver.h"

namespace {

using binp_unit::Level;

struct PlayCase {
    int size;
    Level level;
    std::string hardestTechnique;  // the one the level needs, which the coach must name
};

class CoachPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(CoachPlay, SolvesAPuzzleFromRandomStepByStepWithItsReasons)
{
    const PlayCase& c = GetParam();
    game::Game g;
    game::chooseSize(g, c.size);
    ASSERT_EQ(game::randomGivens(g, c.level, [] { return std::uint64_t{7}; }).outcome,
              game::TRandomOutcome::placed);
    const binp_unit::Grid solution = binp_unit::countSolutions(binp_unit::givensOfBoard(g), 2).solution;
    game::switchMode(g, game::mdPlay);
    ASSERT_EQ(g.mode, game::mdPlay);

    int empty = 0;
    for (int y = 1; y <= c.size; ++y) {
        for (int x = 1; x <= c.size; ++x) {
            empty += g.board[x][y].kind == binp_unit::ckEmpty ? 1 : 0;
        }
    }
    std::set<std::string> techniques;
    std::string lastMessage;
    for (int step = 0; step < empty; ++step) {
        SCOPED_TRACE(step);
        const game::TChanges changes = game::coachCommand(g);
        ASSERT_TRUE(changes.message.has_value());
        const std::string& message = *changes.message;
        lastMessage = message;
        ASSERT_FALSE(message.starts_with("mistake")) << message;
        techniques.insert(message.substr(0, message.find(':')));
        // The cell it placed is the head of the chain, a hint, and the solution's digit.
        ASSERT_NE(g.lastmove, 0) << message;
        const int x = binp_unit::packedColumn(g.lastmove);
        const int y = binp_unit::packedRow(g.lastmove);
        EXPECT_EQ(g.board[x][y].kind, binp_unit::ckHint) << message;
        EXPECT_EQ(g.board[x][y].digit, binp_unit::cellDigit(solution, x, y)) << message;
    }
    EXPECT_TRUE(binp_unit::isComplete(g));
    EXPECT_TRUE(lastMessage.ends_with(". " + game::solvedText(empty))) << lastMessage;
    EXPECT_EQ(game::coachCommand(g).message, game::solvedText(empty));
    EXPECT_TRUE(techniques.contains(c.hardestTechnique)) << ::testing::PrintToString(techniques);
}

INSTANTIATE_TEST_SUITE_P(Levels, CoachPlay,
                         ::testing::Values(PlayCase{8, Level::extreme, "deep trial"},
                                           PlayCase{14, Level::extreme, "deep trial"},
                                           PlayCase{10, Level::hard, "trial"}));

}  // namespace
