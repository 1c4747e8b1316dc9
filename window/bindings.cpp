// The one table of bindings: every event of every control and every key the window
// answers, each bound to one command. A control's event runs its handler, whose name
// is the control's followed by the event; a key runs the command of the control it
// stands for, so that it does exactly what the control does, refusals included; the
// lists step one entry as a click on the next entry would, and stop at their ends.
// The board's own keys (the cursor, the digits, back and the hint keys) answer with
// the cursor's cell, said again to assistive technology; the clipboard's keys do not.
//
// The form sees every key before any control and consumes it, so no key reaches a
// control as a key: the size list moves, and a button runs, only through this table.
#include <cstdint>
#include <functional>
#include <optional>

#include "board_view.h"
#include "clipboard_commands.h"
#include "form1.h"
#include "platform/picture.h"
#include "print_command.h"
#include "game_operation.h"
#include "game/cell_keys.h"
#include "game/entry_mode.h"
#include "game/hint_command.h"
#include "game/play_mode.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

constexpr std::uint8_t plain = platform::ssNone;
constexpr std::uint8_t shift = platform::ssShift;
constexpr std::uint8_t ctrl = platform::ssCtrl;
// Held with any modifiers.
constexpr std::uint8_t anyModifiers = 0xFF;

// A key held with exactly the modifiers named (Shift, Alt and Ctrl; the mouse buttons
// do not count), what it runs, and whether the cursor's cell is heard after it.
struct KeyCommand {
    std::uint16_t key;
    std::uint8_t modifiers;
    void (*run)(TForm1& form);
    bool cellHeard = true;
};

// The next (step 1) or previous (step -1) entry of list chosen, and its click event
// run as for a click on that entry; nothing at the list's end, nor while the list is
// disabled and takes no click.
void stepList(platform::ListBox& list, int step)
{
    const int index = list.itemIndex() + step;
    if (!list.isEnabled() || index < 0 || index >= list.count()) {
        return;
    }
    list.setItemIndex(index);
    list.onClick(&list);
}

// The digit key (0 or 1) or, for nullopt, the emptying key on the cursor's cell,
// through game::cellKey; nothing while the cursor is not shown.
void cursorCellKey(TForm1& form, std::optional<std::uint8_t> digit)
{
    const std::uint8_t cell = form.view.cursorcell;
    if (cell != 0) {
        form.runOperation(game::cellKey, binp_unit::packedColumn(cell), binp_unit::packedRow(cell), digit);
    }
}

constexpr KeyCommand keyCommands[] = {
    {platform::vkBack, anyModifiers, [](TForm1& f) { f.runOperation(game::backKey); }},
    {platform::vkReturn, anyModifiers, [](TForm1& f) { f.runOperation(game::hintKey); }},
    {platform::vkSpace, anyModifiers, [](TForm1& f) { f.runOperation(game::hintKey); }},
    {platform::vkEscape, anyModifiers, [](TForm1& f) { f.runOperation(game::cancelHint); }},
    {platform::vkLeft, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::left); }},
    {platform::vkRight, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::right); }},
    {platform::vkUp, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::up); }},
    {platform::vkDown, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::down); }},
    {platform::vkHome, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::rowStart); }},
    {platform::vkEnd, plain, [](TForm1& f) { f.view.moveCursor(CursorMove::rowEnd); }},
    {'0', plain, [](TForm1& f) { cursorCellKey(f, 0); }},
    {'1', plain, [](TForm1& f) { cursorCellKey(f, 1); }},
    {platform::vkDelete, plain, [](TForm1& f) { cursorCellKey(f, std::nullopt); }},
    {platform::vkPeriod, plain, [](TForm1& f) { cursorCellKey(f, std::nullopt); }},
    {'O', ctrl, [](TForm1& f) { f.openCommand(); }},
    {'S', ctrl, [](TForm1& f) { f.saveGame(); }},
    {platform::vkF1, plain, [](TForm1& f) { f.helpBtn->click(); }},
    // The keys of the commands that take cells away ask first (key_question.h).
    {'N', plain,
     [](TForm1& f) {
         f.keyQuestion.askOrClick('N', *f.newBtn, [](game::Game& g) { return game::switchMode(g, game::mdEntry); });
     }},
    {'P', plain, [](TForm1& f) { f.playBtn->click(); }},
    {'X', plain, [](TForm1& f) { f.keyQuestion.askOrClick('X', *f.clearBtn, game::clearCommand); }},
    {'O', plain, [](TForm1& f) { f.keyQuestion.askOrClick('O', *f.orggameBtn, game::orgCommand); }},
    {'R', plain, [](TForm1& f) { f.randomBtn->click(); }},
    {'L', plain, [](TForm1& f) { stepList(*f.levelbox, 1); }},
    {'L', shift, [](TForm1& f) { stepList(*f.levelbox, -1); }},
    {'G', plain, [](TForm1& f) { stepList(*f.sizebox, 1); }},
    {'G', shift, [](TForm1& f) { stepList(*f.sizebox, -1); }},
    // Ctrl+C copies (clipboard_commands.h); C alone, or with Shift, is the coach.
    {'C', ctrl, [](TForm1& f) { copyBoard(f); }, false},
    {'V', ctrl, [](TForm1& f) { pasteGivens(f); }, false},
    {'C', plain, [](TForm1& f) { f.coachBtn->click(); }},
    {'C', shift, [](TForm1& f) { f.coachBtn->click(); }},
    {'P', ctrl, [](TForm1& f) { printCommand(f, false); }},
    {'P', ctrl | shift, [](TForm1& f) { printCommand(f, true); }},
    // Trying a guess: forward as in every editor, the marks, the line counts.
    {'Y', ctrl, [](TForm1& f) { f.forwardBtn->click(); }},
    {'Z', ctrl | shift, [](TForm1& f) { f.forwardBtn->click(); }},
    {'M', plain, [](TForm1& f) { f.markBtn->click(); }},
    {'M', shift, [](TForm1& f) { f.tomarkBtn->click(); }},
    {'K', plain, [](TForm1& f) { f.countsBtn->click(); }},
};

// The binding of the key held with its modifiers; nullptr for a key without one.
const KeyCommand* keyCommand(std::uint16_t key, platform::ShiftState held)
{
    const auto modifiers = static_cast<std::uint8_t>(held & (platform::ssShift | platform::ssAlt | platform::ssCtrl));
    for (const KeyCommand& command : keyCommands) {
        if (command.key == key && (command.modifiers == modifiers || command.modifiers == anyModifiers)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace

void TForm1::bindEvents(platform::Picture& Image1)
{
    onCreate = std::bind_front(&TForm1::FormCreate, this);
    onPaint = std::bind_front(&TForm1::FormPaint, this);
    onKeyDown = std::bind_front(&TForm1::FormKeyDown, this);
    onMousePress = [this](QObject*) { keyQuestion.forget(); };
    gamebox->onMouseDown = std::bind_front(&TForm1::gameboxMouseDown, this);
    gamebox->onPaint = std::bind_front(&TForm1::gameboxPaint, this);
    openBtn->onMouseUp = std::bind_front(&TForm1::openBtnMouseUp, this);
    saveBtn->onMouseUp = std::bind_front(&TForm1::saveBtnMouseUp, this);
    helpBtn->onClick = std::bind_front(&TForm1::helpBtnClick, this);
    newBtn->onClick = std::bind_front(&TForm1::playBtnClick, this);
    playBtn->onClick = std::bind_front(&TForm1::playBtnClick, this);
    Image1.onClick = std::bind_front(&TForm1::Image1Click, this);
    sizebox->onClick = std::bind_front(&TForm1::sizeboxClick, this);
    clearBtn->onClick = std::bind_front(&TForm1::clearBtnClick, this);
    hintBtn->onClick = std::bind_front(&TForm1::hintBtnClick, this);
    BackBtn->onClick = std::bind_front(&TForm1::BackBtnClick, this);
    orggameBtn->onClick = std::bind_front(&TForm1::orggameBtnClick, this);
    randomBtn->onClick = std::bind_front(&TForm1::randomBtnClick, this);
    coachBtn->onClick = std::bind_front(&TForm1::coachBtnClick, this);
    forwardBtn->onClick = std::bind_front(&TForm1::forwardBtnClick, this);
    markBtn->onClick = std::bind_front(&TForm1::markBtnClick, this);
    tomarkBtn->onClick = std::bind_front(&TForm1::tomarkBtnClick, this);
    countsBtn->onClick = std::bind_front(&TForm1::countsBtnClick, this);
    onFilesDropped = std::bind_front(&TForm1::FormFilesDropped, this);
}

// Any mouse button released over "open" or "save" runs its command.
void TForm1::openBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    openCommand();
}

void TForm1::saveBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    saveGame();
}

// Only the first of several files dropped at once: the window holds one game.
void TForm1::FormFilesDropped(QObject*, const std::vector<std::string>& paths)
{
    openFromOutside(paths.front());
}

void TForm1::FormKeyDown(QObject*, std::uint16_t& Key, platform::ShiftState Shift)
{
    keyQuestion.keyPressed(Key, Shift);
    if (const KeyCommand* command = keyCommand(Key, Shift)) {
        command->run(*this);
        if (command->cellHeard) {
            view.news.keyRan();
        }
    }
    // Consumed, every key: no control ever receives one.
    Key = 0;
}

}  // namespace Unit1
