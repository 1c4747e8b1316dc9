// The board goes to the printer as plain cells (digit and given or not), as the window
// shows it, so the print module draws it without the game; the game changes in no way.
#include "print_command.h"

#include "game/game.h"
#include "game/print_texts.h"
#include "window/game_operation.h"
#include "platform/printing.h"
#include "puzzle/board.h"
#include "window/form1.h"
#include "window/board_view.h"

namespace Unit1 {

namespace {

platform::PrintedBoard boardAsItStands(const TForm1& form)
{
    const BoardView& view = form.view;
    platform::PrintedBoard printed;
    printed.size = view.shownsize;
    for (int y = 1; y <= view.shownsize; ++y) {
        for (int x = 1; x <= view.shownsize; ++x) {
            const binp_unit::TCell& cell = view.shownboard[x][y];
            const bool filled = cell.kind != binp_unit::ckEmpty;
            printed.cells.push_back({static_cast<std::int8_t>(filled ? cell.digit : -1),
                                     cell.kind == binp_unit::ckGiven || view.shownmode == game::mdEntry});
        }
    }
    printed.title = game::printTitle(form.caption());
    printed.documentName = game::printDocumentName(printed.title);
    if (view.shownmode == game::mdPlay) {
        printed.playersCellsOption = game::printPlayersCellsOption;
        printed.optionsTabTitle = game::printOptionsTabTitle;
    }
    return printed;
}

}  // namespace

void printCommand(TForm1& form, bool playersCellsChosen)
{
    std::string error;
    const platform::PrintChoice offered{playersCellsChosen, std::nullopt};
    if (platform::printBoard(boardAsItStands(form), offered, error) == platform::PrintOutcome::failed) {
        form.runOperation([&](game::Game&) {
            game::TChanges changes;
            changes.message = game::printFailedText(error);
            return changes;
        });
    }
}

}  // namespace Unit1
