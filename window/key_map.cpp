// The form's key table: every key the window answers, each handed to the command it
// names. A key that stands for a control runs that control's own handler, so that it
// does exactly what the control does, refusals included; the lists step one entry as
// a click on the next entry would, and stop at their ends.
//
// The form sees every key before any control and consumes it, so no key reaches a
// control as a key: the size list moves, and a button runs, only through this table.
#include <cstdint>

#include "board_cursor.h"
#include "board_view.h"
#include "clipboard_commands.h"
#include "form1.h"
#include "print_command.h"
#include "game_operation.h"
#include "game/entry_mode.h"
#include "game/hint_command.h"
#include "game/play_mode.h"

namespace Unit1 {

namespace {

constexpr std::uint8_t plain = platform::ssNone;
constexpr std::uint8_t shift = platform::ssShift;
constexpr std::uint8_t ctrl = platform::ssCtrl;

// A key held with exactly the modifiers named (Shift, Alt and Ctrl; the mouse buttons
// do not count), and what it runs.
struct KeyCommand {
    std::uint16_t key;
    std::uint8_t modifiers;
    void (*run)(TForm1& form);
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

constexpr KeyCommand keyCommands[] = {
    {platform::vkLeft, plain, [](TForm1&) { moveCursor(CursorMove::left); }},
    {platform::vkRight, plain, [](TForm1&) { moveCursor(CursorMove::right); }},
    {platform::vkUp, plain, [](TForm1&) { moveCursor(CursorMove::up); }},
    {platform::vkDown, plain, [](TForm1&) { moveCursor(CursorMove::down); }},
    {platform::vkHome, plain, [](TForm1&) { moveCursor(CursorMove::rowStart); }},
    {platform::vkEnd, plain, [](TForm1&) { moveCursor(CursorMove::rowEnd); }},
    {'0', plain, [](TForm1&) { cursorCellKey(0); }},
    {'1', plain, [](TForm1&) { cursorCellKey(1); }},
    {platform::vkDelete, plain, [](TForm1&) { cursorCellKey(std::nullopt); }},
    {platform::vkPeriod, plain, [](TForm1&) { cursorCellKey(std::nullopt); }},
    {'O', ctrl,
     [](TForm1& f) { f.openBtnMouseUp(f.openBtn, platform::MouseButton::left, platform::ssNone, 0, 0); }},
    {'S', ctrl,
     [](TForm1& f) { f.saveBtnMouseUp(f.saveBtn, platform::MouseButton::left, platform::ssNone, 0, 0); }},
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
    // Ctrl+C copies (clipboard_commands.cpp); C alone, or with Shift, is the coach.
    {'C', plain, [](TForm1& f) { f.coachBtn->click(); }},
    {'C', shift, [](TForm1& f) { f.coachBtn->click(); }},
    {'P', ctrl, [](TForm1&) { printCommand(false); }},
    {'P', ctrl | shift, [](TForm1&) { printCommand(true); }},
    // Trying a guess: forward as in every editor, the marks, the line counts.
    {'Y', ctrl, [](TForm1& f) { f.forwardBtn->click(); }},
    {'Z', ctrl | shift, [](TForm1& f) { f.forwardBtn->click(); }},
    {'M', plain, [](TForm1& f) { f.markBtn->click(); }},
    {'M', shift, [](TForm1& f) { f.tomarkBtn->click(); }},
    {'K', plain, [](TForm1& f) { f.countsBtn->click(); }},
};

// True when the key with its modifiers is in the table, which then has run it.
bool runKeyCommand(TForm1& form, std::uint16_t key, platform::ShiftState held)
{
    const auto modifiers = static_cast<std::uint8_t>(held & (platform::ssShift | platform::ssAlt | platform::ssCtrl));
    for (const KeyCommand& command : keyCommands) {
        if (command.key == key && command.modifiers == modifiers) {
            command.run(form);
            return true;
        }
    }
    return false;
}

}  // namespace

void TForm1::FormKeyDown(QObject*, std::uint16_t& Key, platform::ShiftState Shift)
{
    keyQuestion.keyPressed(Key, Shift);
    switch (Key) {
    case platform::vkBack:
        runOperation(game::backKey);
        break;
    case platform::vkReturn:
    case platform::vkSpace:
        runOperation(game::hintKey);
        break;
    case platform::vkEscape:
        runOperation(game::cancelHint);
        break;
    default:
        if (!runKeyCommand(*this, Key, Shift)) {
            clipboardCommand(Key, Shift);
        }
        break;
    }
    // Consumed, every key: no control ever receives one.
    Key = 0;
}

}  // namespace Unit1
