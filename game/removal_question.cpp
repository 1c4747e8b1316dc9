/*
 * Compares two boards for filled cells that became empty, and words the key's question from a
 * count.
 */
#include "removal_question.h"

namespace game {

int cellsTakenAway(const Game& before, const Game& after)
{
    int taken = 0;
    for (int y = 1; y <= before.gamesize; ++y) {
        for (int x = 1; x <= before.gamesize; ++x) {
            // With another board size every filled cell counts as taken, and after's cells go
            // unread.
            const bool emptied = after.gamesize != before.gamesize || after.board[x][y].kind == binp_unit::ckEmpty;
            taken += before.board[x][y].kind != binp_unit::ckEmpty && emptied ? 1 : 0;
        }
    }
    return taken;
}

std::string removalQuestionText(char key, int cells)
{
    return std::string("press ") + key + " again to remove your " + std::to_string(cells) +
           (cells == 1 ? " cell" : " cells");
}

}  // namespace game
