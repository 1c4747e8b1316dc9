// The game's side of "save" and "open": the file image moves between the game and
// bytes, and the statuses become texts. The loaded board goes through no rule check.
#include "game_files.h"

#include "entry_mode.h"
#include "play_mode.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

using io_unit::TFileStatus;

std::string saveText(TFileStatus status)
{
    switch (status) {
    case TFileStatus::fsDone:
        return "puzzle saved";
    case TFileStatus::fsCancelled:
        return "Save cancelled";
    default:
        return "write error";
    }
}

std::string openText(TFileStatus status)
{
    switch (status) {
    case TFileStatus::fsDone:
        return "game loaded";
    case TFileStatus::fsCancelled:
        return "Load cancelled";
    case TFileStatus::fsNoAccess:
        return "read error";
    case TFileStatus::fsWrongType:
        return "wrong filetype";
    case TFileStatus::fsDamaged:
        break;
    }
    return "data error";
}

// The game that a file has just brought in, its move chain headed by chainHead.
TChanges continueLoadedGame(Game& g, std::uint8_t chainHead)
{
    applySize(g);
    binp_unit::rebuildMasksFromCells(g);
    TChanges changes;
    changes.sizeApplied = true;
    changes.downButton = mdPlay;
    // The head of the chain before names no cell of the board read, which is drawn whole.
    g.lastmove = 0;
    changes += enterPlayMode(g);
    g.lastmove = chainHead;
    changes.givensChanged = true;
    return changes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> savedGame(const Game& g)
{
    if (g.mode == mdEntry) {
        return std::nullopt;
    }
    return io_unit::gameBytes({.size = g.gamesize, .chainHead = g.lastmove, .cells = g.board});
}

TChanges saveRefused()
{
    TChanges changes;
    changes.message = "select PLAY for game saving";
    return changes;
}

TChanges saveEnded(Game& g, TFileStatus status, const std::optional<std::string>& name)
{
    TChanges changes;
    changes.message = saveText(status);
    g.puzzlename = name.value_or(g.puzzlename);
    changes.caption = std::string(captionPrefix) + g.puzzlename;
    return changes;
}

TChanges openEnded(Game& g, TFileStatus status, const std::string& name)
{
    TChanges changes;
    changes.message = openText(status);
    g.puzzlename = name;
    changes.caption = std::string(captionPrefix) + g.puzzlename;
    return changes;
}

TChanges openBytes(Game& g, std::span<const std::uint8_t> bytes, const std::string& name)
{
    io_unit::TStoredGame stored;
    const TFileStatus status = io_unit::readBytes(bytes, stored);
    TChanges changes;
    if (status == TFileStatus::fsDone) {
        // Only the file's N x N cells are taken; those beyond its size are never read.
        g.gamesize = stored.size;
        for (int y = 1; y <= stored.size; ++y) {
            for (int x = 1; x <= stored.size; ++x) {
                g.board[x][y] = stored.cells[x][y];
            }
        }
        changes = continueLoadedGame(g, stored.chainHead);
    }
    return changes += openEnded(g, status, name);
}

}  // namespace game
