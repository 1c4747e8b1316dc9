// The form's halves of "save" and "open": the file commands of io_unit run, their
// status becomes the message line's text, and the caption shows the puzzle's name.
//
// Any mouse button released over either button runs its command; no key does. A
// loaded game goes on exactly as it was saved: every filled cell enters the line
// masks and the chain head read from the file becomes lastmove again. An open that
// fails leaves the game, the mode and the screen as they were.
#include <cstdint>
#include <string>

#include "board_view.h"
#include "check_report.h"
#include "files/io_unit.h"
#include "form1.h"
#include "main_window.h"
#include "play_mode.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

const std::string captionPrefix = "Tavrel: ";

// savePuzzle reports 0, 1 or 2.
std::string saveReport(std::uint8_t status)
{
    switch (status) {
    case io_unit::fsDone:
        return "puzzle saved";
    case io_unit::fsCancelled:
        return "Save cancelled";
    default:
        return "write error";
    }
}

// openPuzzle reports 0, 1, 2, 10 or 11.
std::string openReport(std::uint8_t status)
{
    switch (status) {
    case io_unit::fsDone:
        return "game loaded";
    case io_unit::fsCancelled:
        return "Load cancelled";
    case io_unit::fsNoAccess:
        return "read error";
    case io_unit::fsWrongType:
        return "wrong filetype";
    default:
        return "data error";
    }
}

// Brings the game that openPuzzle has just stored into play, its move chain headed
// by chainHead. The loaded board goes through no rule check: "play" is put down from
// code, which runs no click event.
void continueLoadedGame(std::uint8_t chainHead)
{
    applySize();
    binp_unit::rebuildMasksFromCells();
    drawAllCells();
    Form1->playBtn->setDown(true);
    enterPlayMode();
    lastmove = chainHead;
    // applySize asked for a full repaint of the board, which would wipe the ring
    // drawn now; running that repaint first lets the ring stay.
    Form1->gamebox->repaint();
    setRing(lastmove);
}

}  // namespace

void TForm1::saveBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    if (mode == 0) {
        showMessage("select PLAY for game saving");
        return;
    }
    std::uint8_t status = io_unit::fsDone;
    io_unit::savePuzzle(SaveDialog1, lastmove, status);
    showMessage(saveReport(status));
    setCaption(captionPrefix + io_unit::puzzlename);
}

void TForm1::openBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    std::uint8_t status = io_unit::fsDone;
    std::uint8_t chainHead = 0;
    io_unit::openPuzzle(OpenDialog1, status, chainHead);
    if (status == io_unit::fsDone) {
        continueLoadedGame(chainHead);
    }
    showMessage(openReport(status));
    setCaption(captionPrefix + io_unit::puzzlename);
}

}  // namespace Unit1
