// Building up what an operation changed.
#include "changes.h"

#include "puzzle/board.h"

namespace game {

namespace {

template <typename T>
void replaceIfNamed(std::optional<T>& field, const std::optional<T>& by)
{
    if (by) {
        field = by;
    }
}

}  // namespace

void completeChanges(const Game& g, TChanges& changes)
{
    changes.checkPanel = checkPanelAfter(g, changes);
    changes.size = g.gamesize;
    changes.guessMarks.clear();
    for (const std::uint8_t mark : g.guessMarks) {
        if (mark != 0) {
            changes.guessMarks.push_back(mark);
        }
    }
    changes.lineCounts = g.lineCountsShown;
    const auto show = [&](std::uint8_t position) {
        binp_unit::TCell cell = g.board[binp_unit::packedColumn(position)][binp_unit::packedRow(position)];
        cell.link = 0;
        changes.shown.push_back({position, cell});
    };
    if (changes.sizeApplied) {
        for (int y = 1; y <= binp_unit::maxGameSize; ++y) {
            for (int x = 1; x <= binp_unit::maxGameSize; ++x) {
                show(binp_unit::packPosition(x, y));
            }
        }
    }
    for (const std::uint8_t position : changes.drawn) {
        show(position);
    }
    // The ring's cell is drawn again under the ring, and a push names it nowhere else.
    if (changes.ring && *changes.ring != 0) {
        show(*changes.ring);
    }
}

TChanges& operator+=(TChanges& a, const TChanges& b)
{
    a.sizeApplied = a.sizeApplied || b.sizeApplied;
    a.drawn.insert(a.drawn.end(), b.drawn.begin(), b.drawn.end());
    replaceIfNamed(a.ring, b.ring);
    replaceIfNamed(a.message, b.message);
    replaceIfNamed(a.caption, b.caption);
    replaceIfNamed(a.controls, b.controls);
    replaceIfNamed(a.downButton, b.downButton);
    a.givensChanged = a.givensChanged || b.givensChanged;
    replaceIfNamed(a.checkPanel, b.checkPanel);
    a.marks.insert(a.marks.end(), b.marks.begin(), b.marks.end());
    a.doubted.insert(a.doubted.end(), b.doubted.begin(), b.doubted.end());
    a.shown.insert(a.shown.end(), b.shown.begin(), b.shown.end());
    // Only completed changes know the marks and the counts' showing.
    if (b.size != 0) {
        a.guessMarks = b.guessMarks;
        a.lineCounts = b.lineCounts;
    }
    a.size = b.size != 0 ? b.size : a.size;
    return a;
}

void reportCell(TChanges& changes, int x, int y)
{
    changes.drawn.push_back(binp_unit::packPosition(x, y));
}

void reportAllCells(TChanges& changes, const binp_unit::TBoard& b)
{
    for (int y = 1; y <= b.gamesize; ++y) {
        for (int x = 1; x <= b.gamesize; ++x) {
            reportCell(changes, x, y);
        }
    }
}

}  // namespace game
