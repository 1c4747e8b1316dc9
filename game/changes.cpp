// Building up what an operation says.
#include "changes.h"

namespace game {

namespace {

// An empty string still counts as named: a message of "" replaces an earlier text and so clears
// it, while nullopt leaves it standing.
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
    // Run this after the operation's last change to the board, because the count reads the givens
    // as they stand now.
    changes.checkPanel = checkPanelAfter(g, changes);
}

TChanges& operator+=(TChanges& a, const TChanges& b)
{
    a.sizeApplied = a.sizeApplied || b.sizeApplied;
    replaceIfNamed(a.message, b.message);
    replaceIfNamed(a.caption, b.caption);
    replaceIfNamed(a.controls, b.controls);
    replaceIfNamed(a.downButton, b.downButton);
    a.givensChanged = a.givensChanged || b.givensChanged;
    replaceIfNamed(a.checkPanel, b.checkPanel);
    a.marks.insert(a.marks.end(), b.marks.begin(), b.marks.end());
    a.doubted.insert(a.doubted.end(), b.doubted.begin(), b.doubted.end());
    return a;
}

}  // namespace game
