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

// The game that parseImage has just stored, its move chain headed by chainHead.
TChanges continueLoadedGame(std::uint8_t chainHead)
{
    applySize();
    binp_unit::rebuildMasksFromCells();
    TChanges changes;
    changes.sizeApplied = true;
    drawAllCells(changes);
    changes.downButton = mdPlay;
    // The head of the chain before names no cell of the board read, which is drawn whole.
    lastmove = 0;
    changes += enterPlayMode();
    lastmove = chainHead;
    changes.ring = lastmove;
    changes.givensChanged = true;
    return changes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> savedGame()
{
    if (mode == mdEntry) {
        return std::nullopt;
    }
    io_unit::buildImage(lastmove);
    return io_unit::imageBytes(io_unit::fileimage, io_unit::imagecount);
}

TChanges saveRefused()
{
    TChanges changes;
    changes.message = "select PLAY for game saving";
    return changes;
}

TChanges saveEnded(TFileStatus status, const std::string& name)
{
    TChanges changes;
    changes.message = saveText(status);
    changes.caption = std::string(captionPrefix) + name;
    return changes;
}

TChanges openEnded(TFileStatus status, const std::string& name)
{
    TChanges changes;
    changes.message = openText(status);
    changes.caption = std::string(captionPrefix) + name;
    return changes;
}

TChanges openBytes(std::span<const std::uint8_t> bytes, const std::string& name)
{
    io_unit::fileimage = io_unit::imageFromBytes(bytes);
    TFileStatus status = TFileStatus::fsDone;
    std::uint8_t chainHead = 0;
    io_unit::parseImage(status, chainHead);
    TChanges changes = status == TFileStatus::fsDone ? continueLoadedGame(chainHead) : TChanges{};
    return changes += openEnded(status, name);
}

}  // namespace game
