// Only Ctrl alone makes the commands: Ctrl with Shift or Alt stays a key that does
// nothing, as every key without a command of its own.
#include "clipboard_commands.h"

#include <optional>

#include "board_view.h"
#include "game/entry_mode.h"
#include "game/game_unit.h"
#include "platform/clipboard.h"
#include "puzzle/puzzle_text.h"

namespace Unit1 {

namespace {

constexpr std::uint16_t vkC = 'C';
constexpr std::uint16_t vkV = 'V';

void copyBoard()
{
    platform::clipboard().setText(binp_unit::puzzleText(binp_unit::filledCellsOfBoard()));
}

void pasteBoard()
{
    if (game::mode != game::mdEntry) {
        return;
    }
    const std::optional<binp_unit::Grid> puzzle = binp_unit::parsePuzzleText(platform::clipboard().text());
    if (!puzzle) {
        game::TChanges refusal;
        refusal.message = "clipboard holds no puzzle";
        showChanges(refusal);
        return;
    }
    showChanges(game::replaceGivens(*puzzle));
}

}  // namespace

void clipboardCommand(std::uint16_t key, platform::ShiftState shift)
{
    if ((shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl)) != platform::ssCtrl) {
        return;
    }
    if (key == vkC) {
        copyBoard();
    } else if (key == vkV) {
        pasteBoard();
    }
}

}  // namespace Unit1
