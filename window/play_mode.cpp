// Play mode and the move chain: "new" and "play", the play-mode press, "back", "org"
// and the form's keys.
//
// The givens are fixed in play mode. A filled cell is pushed on the chain, and only
// the head can change; "back" pops the head with every hint cell beneath it. The mode
// follows these handlers, not the down state of "new" and "play". The form sees every
// key before any control and consumes it, so no key moves the size list or presses a
// button.
#include "play_mode.h"

#include <QObject>
#include <cstdint>

#include "board_view.h"
#include "check_report.h"
#include "clipboard_commands.h"
#include "form1.h"
#include "hint_command.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

constexpr int newTag = 1;
constexpr int playTag = 2;

binp_unit::TCell& cellAt(std::uint8_t position)
{
    return binp_unit::board[binp_unit::packedColumn(position)][binp_unit::packedRow(position)];
}

void clearAndDraw(int x, int y)
{
    binp_unit::clearCell(x, y);
    drawCell(x, y);
}

// The head user cell goes 0 -> 1 -> empty; emptied, it leaves the chain.
void stepHead(int x, int y)
{
    binp_unit::TCell& cell = binp_unit::board[x][y];
    if (cell.digit == 0) {
        cell.digit = 1;
        binp_unit::updateLineMasks(x, y);
        setRing(lastmove);
    } else {
        lastmove = cell.link;
        binp_unit::clearCell(x, y);
        // Redraws the emptied cell, which carried the ring, and rings the new head.
        setRing(lastmove);
    }
    checkAfterChange();
}

}  // namespace

void enterPlayMode()
{
    mode = 1;
    Form1->sizebox->setEnabled(false);
    Form1->hintBtn->setEnabled(true);
    // "play" pressed again in play mode cuts the chain; its head must not keep the ring.
    dropLastMove();
}

void enterEntryMode()
{
    removeUserCells();
    mode = 0;
    Form1->hintBtn->setEnabled(false);
    Form1->sizebox->setEnabled(true);
}

void playPress(int x, int y)
{
    binp_unit::TCell& cell = binp_unit::board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    switch (cell.kind) {
    case binp_unit::ckEmpty:
        cell = {binp_unit::ckUser, 0, lastmove, 0};
        binp_unit::updateLineMasks(x, y);
        checkAfterChange();
        lastmove = position;
        setRing(position);
        break;
    case binp_unit::ckUser:
        if (position == lastmove) {
            stepHead(x, y);
        } else {
            showMessage("use <BACK> button.");
        }
        break;
    case binp_unit::ckHint:
        showMessage("cannot change hint");
        break;
    default:
        break;
    }
}

void goBack()
{
    if (lastmove == 0) {
        return;
    }
    setRing(0);
    do {
        const std::uint8_t position = lastmove;
        lastmove = cellAt(position).link;
        clearAndDraw(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    } while (lastmove != 0 && cellAt(lastmove).kind != binp_unit::ckUser);
    if (lastmove != 0) {
        setRing(lastmove);
    }
}

// Emptying the chain as well keeps every later push from linking to a cell emptied
// here: pressed again, such a cell would join the chain a second time, linked to itself.
void removeUserCells()
{
    for (int y = 1; y <= binp_unit::gamesize; ++y) {
        for (int x = 1; x <= binp_unit::gamesize; ++x) {
            const binp_unit::TCellKind kind = binp_unit::board[x][y].kind;
            if (kind == binp_unit::ckUser || kind == binp_unit::ckHint) {
                clearAndDraw(x, y);
            }
        }
    }
    binp_unit::rebuildMasksFromGivens();
    dropLastMove();
}

void TForm1::playBtnClick(QObject* Sender)
{
    const auto* button = qobject_cast<const platform::SpeedButton*>(Sender);
    if (button == nullptr) {
        return;
    }
    if (button->tag() == newTag) {
        enterEntryMode();
    } else if (button->tag() == playTag) {
        binp_unit::TCheckResult broken;
        if (binp_unit::boardCheck(broken)) {
            enterPlayMode();
        } else {
            // The break was reported when it arose; the refusal itself says nothing.
            newBtn->setDown(true);
        }
    }
}

void TForm1::BackBtnClick(QObject*)
{
    if (mode != 1) {
        return;
    }
    showMessage("");
    goBack();
}

void TForm1::orggameBtnClick(QObject*)
{
    if (mode != 1) {
        return;
    }
    removeUserCells();
    showMessage("");
}

void TForm1::FormKeyDown(QObject*, std::uint16_t& Key, platform::ShiftState Shift)
{
    switch (Key) {
    case platform::vkBack:
        if (mode == 1) {
            goBack();
        }
        break;
    case platform::vkReturn:
    case platform::vkSpace:
        if (mode == 1) {
            hintCommand();
        }
        break;
    case platform::vkEscape:
        cancelHint();
        break;
    default:
        clipboardCommand(Key, Shift);
        break;
    }
    // Consumed, every key: no control ever receives one.
    Key = 0;
}

}  // namespace Unit1
