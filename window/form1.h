// TForm1, the main window: one member per control, the one game it plays, the board
// view that shows it, and the event handlers that its controls are bound to. Every
// binding, of a control's event or of a key, is in bindings.cpp; each handler is
// defined in the file of the command it belongs to (main_window.cpp: start-up, paint,
// size, help; board_press.cpp: the board; mode_buttons.cpp: new, play, clear, back,
// org; hint_command.cpp; file_commands.cpp: open, save and files from outside;
// random_command.cpp, check_panel.cpp, coach_command.cpp for the controls below "org";
// guess_commands.cpp: "forward", "mark", "to mark" and "counts").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_view.h"
#include "game/game.h"
#include "key_question.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/paint_box.h"
#include "platform/picture.h"
#include "platform/speed_button.h"

namespace Unit1 {

class TForm1 : public platform::Form {
public:
    // Creates every control with its settings, binds the events (bindings.cpp),
    // then runs FormCreate.
    TForm1();
    ~TForm1() override;

    platform::PaintBox* gamebox;
    platform::SpeedButton* saveBtn;
    platform::SpeedButton* openBtn;
    platform::SpeedButton* newBtn;
    platform::SpeedButton* playBtn;
    platform::ListBox* sizebox;
    platform::Label* Label1;
    platform::SpeedButton* clearBtn;
    platform::SpeedButton* orggameBtn;
    platform::Label* msglabel;
    platform::FileDialog OpenDialog1;
    platform::FileDialog SaveDialog1;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::SpeedButton* helpBtn;
    platform::Picture* hintBtn;
    platform::SpeedButton* BackBtn;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::SpeedButton* randomBtn;
    platform::ListBox* levelbox;
    platform::Label* checklabel;
    platform::Label* levellabel;
    platform::SpeedButton* coachBtn;
    platform::SpeedButton* forwardBtn;
    platform::SpeedButton* markBtn;
    platform::SpeedButton* tomarkBtn;
    platform::SpeedButton* countsBtn;

    // The one game the program plays; only game_operation.h reaches it: runOperation
    // changes it, askGame reads it.
    game::Game game;
    // What the keys of "new", "clear" and "org" asked before taking cells away.
    KeyQuestion keyQuestion{*this};

    // Everything the board shows, and the drawing that follows the game (board_view.h).
    BoardView view{*this};

    // The one door to the game, defined in game_operation.h: operation(game, args...)
    // on a copy of the game, kept when it returns, then shown by the view; and
    // query(game, args...), which may only read it.
    template <typename Operation, typename... Args>
    void runOperation(Operation&& operation, Args&&... args);
    template <typename Query, typename... Args>
    auto askGame(Query&& query, Args&&... args) const;

    // The commands that the bindings (bindings.cpp) give the controls and keys.
    // openFile runs the open command on path without a dialog: the same status text,
    // caption, play mode and loaded game as after "open"; a file that fails to open
    // leaves the game as it was. openCommand asks the open dialog first; saveGame asks
    // the save dialog, and the overwrite question, and refuses in entry mode.
    void openFile(const std::string& path);
    // A file named from outside the window, by the command line, a file manager's
    // double click or a drop on the window: openFile, or for a picture's file its
    // puzzle read as the givens (picture_command.h).
    void openFromOutside(const std::string& path);
    void openCommand();
    void saveGame();

    // A bevel w >= 1 pixels thick just outside control, on the window's surface:
    // colour1 on the top and left edges, colour2 on the bottom and right. Only inside
    // FormPaint.
    void drawFrame(const QWidget& control, std::uint8_t w, platform::Color colour1, platform::Color colour2);

    void FormCreate(QObject* Sender);
    void FormPaint(QObject* Sender);
    void FormKeyDown(QObject* Sender, std::uint16_t& Key, platform::ShiftState Shift);
    void gameboxMouseDown(QObject* Sender, platform::MouseButton Button, platform::ShiftState Shift, int X,
                          int Y);
    void gameboxPaint(QObject* Sender);
    void openBtnMouseUp(QObject* Sender, platform::MouseButton Button, platform::ShiftState Shift, int X,
                        int Y);
    void saveBtnMouseUp(QObject* Sender, platform::MouseButton Button, platform::ShiftState Shift, int X,
                        int Y);
    void helpBtnClick(QObject* Sender);
    void playBtnClick(QObject* Sender);
    void Image1Click(QObject* Sender);
    void sizeboxClick(QObject* Sender);
    void clearBtnClick(QObject* Sender);
    void hintBtnClick(QObject* Sender);
    void BackBtnClick(QObject* Sender);
    void orggameBtnClick(QObject* Sender);
    void randomBtnClick(QObject* Sender);
    void levelboxClick(QObject* Sender);
    void coachBtnClick(QObject* Sender);
    void forwardBtnClick(QObject* Sender);
    void markBtnClick(QObject* Sender);
    void tomarkBtnClick(QObject* Sender);
    void countsBtnClick(QObject* Sender);
    void FormFilesDropped(QObject* Sender, const std::vector<std::string>& paths);

private:
    // Binds every control's events to their handlers (bindings.cpp); Image1 is the
    // logo, which has no member.
    void bindEvents(platform::Picture& Image1);
};

}  // namespace Unit1
