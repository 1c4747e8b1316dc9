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
