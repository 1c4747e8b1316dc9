// The redo list and the marks. A move taken back is kept with its links, so that
// putting its cells back bottom first rebuilds the chain exactly as it was.
#include "guesses.h"

#include <algorithm>
#include <vector>

#include "check_report.h"
#include "coach_texts.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

// position must name a cell. 0 stands for the empty chain, so callers rule it out first.
binp_unit::TCell& cellAt(Game& g, std::uint8_t position)
{
    return g.board[binp_unit::packedColumn(position)][binp_unit::packedRow(position)];
}

std::string cellWithDigit(const TTakenCell& taken)
{
    return cellName(binp_unit::packedColumn(taken.position), binp_unit::packedRow(taken.position)) + " = " +
           std::to_string(taken.cell.digit);
}

// move is never empty and lies bottom first, so its last cell is the one that heads the chain
// again.
std::string forwardText(const std::vector<TTakenCell>& move)
{
    if (move.size() == 1) {
        return "forward: " + cellWithDigit(move.back()) + " is back";
    }
    return "forward: " + std::to_string(move.size()) + " cells are back, up to " + cellWithDigit(move.back());
}

std::string takenBackText(int cells)
{
    return "back to the mark: " + std::to_string(cells) + (cells == 1 ? " cell taken back" : " cells taken back");
}

// "row 3 column 5", or the empty chain's place.
std::string markPlace(std::uint8_t position)
{
    if (position == 0) {
        return "the start of the chain";
    }
    return cellName(binp_unit::packedColumn(position), binp_unit::packedRow(position));
}

// Where position stands on the chain, counted from the bottom at 1; 0 for the empty
// chain's mark, nullopt when it is not on the chain.
std::optional<std::size_t> chainHeight(const std::vector<TChainMove>& chain, std::uint8_t position)
{
    if (position == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (binp_unit::packPosition(chain[i].x, chain[i].y) == position) {
            return i + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

// The kept moves fit only the exact board and head they were taken from. A cell filled after
// "back" changes both, and the comparison then fails.
bool redoStands(const Game& g)
{
    return !g.redo.moves.empty() && g.redo.head == g.lastmove && g.redo.board == g.board;
}

// Takes one move off the chain, which must not be empty, and returns its number of cells. It
// follows the links down until the new head is a user cell, stop, or 0. With user A, hints B and C
// and user D on top, it takes D, C and B and leaves A as head.
int popMove(Game& g, std::uint8_t stop)
{
    // Stale moves must go before the snapshot is renewed below, or they would seem to fit the new
    // board.
    if (!redoStands(g)) {
        g.redo.moves.clear();
    }
    std::vector<TTakenCell> taken;
    do {
        const std::uint8_t position = g.lastmove;
        const binp_unit::TCell cell = cellAt(g, position);
        // Inserting at the front turns the top-down walk into bottom-first order. The copy keeps
        // the link, which clearCell would lose.
        taken.insert(taken.begin(), {position, cell});
        std::erase(g.guessMarks, position);
        g.lastmove = cell.link;
        binp_unit::clearCell(g, binp_unit::packedColumn(position), binp_unit::packedRow(position));
    } while (g.lastmove != 0 && g.lastmove != stop && cellAt(g, g.lastmove).kind != binp_unit::ckUser);
    const int popped = static_cast<int>(taken.size());
    g.redo.moves.push_back(std::move(taken));
    g.redo.board = g.board;
    g.redo.head = g.lastmove;
    return popped;
}

TChanges forwardCommand(Game& g)
{
    TChanges changes;
    if (g.mode != mdPlay) {
        return changes;
    }
    if (!redoStands(g)) {
        g.redo = {};
        changes.message = "nothing to redo";
        return changes;
    }
    // Each press puts back one whole entry, the latest taken. The stored links rebuild the chain,
    // and the last cell written ends up as lastmove. Marks that popMove erased do not return.
    const std::vector<TTakenCell> move = std::move(g.redo.moves.back());
    g.redo.moves.pop_back();
    for (const TTakenCell& taken : move) {
        const int x = binp_unit::packedColumn(taken.position);
        const int y = binp_unit::packedRow(taken.position);
        g.board[x][y] = taken.cell;
        binp_unit::updateLineMasks(g, x, y);
        g.lastmove = taken.position;
    }
    // Without a new snapshot the older moves would no longer match and could not be put back.
    g.redo.board = g.board;
    g.redo.head = g.lastmove;
    changes.message = forwardText(move);
    checkAfterChange(g, changes);
    return changes;
}

TChanges setMark(Game& g)
{
    TChanges changes;
    if (g.mode != mdPlay) {
        changes.message = "marks are set in play mode: press play";
    } else if (!g.guessMarks.empty() && g.guessMarks.back() == g.lastmove) {
        changes.message = "the mark stands at " + markPlace(g.lastmove) + " already";
    } else {
        g.guessMarks.push_back(g.lastmove);
        const std::size_t count = g.guessMarks.size();
        changes.message = "mark " + (count > 1 ? std::to_string(count) + " " : std::string()) + "set at " +
                          markPlace(g.lastmove);
    }
    return changes;
}

// Works in two stages: with cells above the latest mark it takes them away and keeps the mark, and
// with the head already at the mark it drops the mark itself.
TChanges backToMark(Game& g)
{
    TChanges changes;
    if (g.mode != mdPlay || g.guessMarks.empty()) {
        changes.message = "no mark to go back to";
        return changes;
    }
    const std::uint8_t mark = g.guessMarks.back();
    if (g.lastmove == mark) {
        g.guessMarks.pop_back();
        changes.message = "the mark at " + markPlace(mark) + " is taken away";
        return changes;
    }
    int cells = 0;
    // Each popMove leaves its own redo entry, so three moves taken here need three presses of
    // "forward". Passing mark as stop matters when the mark sits on a hint cell, which popMove
    // would otherwise run past.
    while (g.lastmove != mark && g.lastmove != 0) {
        cells += popMove(g, mark);
    }
    changes.message = takenBackText(cells);
    return changes;
}

void keepMarksOnChain(Game& g)
{
    const std::vector<TChainMove> chain = chainOfBoard(g);
    // The test is for a missing height, not for height 0, so marks of the empty chain stay.
    std::erase_if(g.guessMarks, [&](std::uint8_t mark) { return !chainHeight(chain, mark); });
}

std::optional<std::string> mistakeAfterMarkText(const Game& g, const TMistake& mistake)
{
    if (mistake.finding != TMistake::TFinding::onChain || g.guessMarks.empty()) {
        return std::nullopt;
    }
    const std::vector<TChainMove> chain = chainOfBoard(g);
    const std::optional<std::size_t> markHeight = chainHeight(chain, g.guessMarks.back());
    const std::optional<std::size_t> moveHeight = chainHeight(chain, binp_unit::packPosition(mistake.x, mistake.y));
    // Only a mistake strictly above the mark is undone by going back to it. With the mark at
    // height 3, a mistake at 5 gets the text and one at 3 does not. A mark of the empty chain has
    // height 0, below every move.
    if (!markHeight || !moveHeight || *moveHeight <= *markHeight) {
        return std::nullopt;
    }
    return "mistake in " + cellName(mistake.x, mistake.y) + ", after the mark: back to the mark takes it away";
}

TChanges toggleLineCounts(Game& g)
{
    // Board and head stay as they are, so moves kept for "forward" still stand.
    g.lineCountsShown = !g.lineCountsShown;
    TChanges changes;
    changes.message = g.lineCountsShown ? "line counts shown" : "line counts hidden";
    return changes;
}

}  // namespace game
