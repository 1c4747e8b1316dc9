// The press that both modes share: the message and caption first, then the mode's own
// press.
#include "board_press.h"

#include <string>

#include "entry_mode.h"
#include "play_mode.h"

namespace game {

TChanges boardPress(Game& g, int x, int y)
{
    TChanges changes;
    changes.message = "";
    changes.caption = std::string(captionPrefix);
    if (x < 1 || x > g.gamesize || y < 1 || y > g.gamesize) {
        return changes;
    }
    if (g.mode == mdEntry) {
        changes += entryPress(g, x, y);
    } else {
        changes += playPress(g, x, y);
    }
    return changes;
}

}  // namespace game
