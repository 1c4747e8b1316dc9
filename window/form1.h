// TForm1, the main window: one member per control, and the event handlers that its
// controls are bound to. Each handler is defined in the file of the command it
// belongs to (main_window.cpp, board_view.cpp, entry_mode.cpp, play_mode.cpp,
// hint_command.cpp, file_commands.cpp, open_from_outside.cpp for a file dropped on the
// window); the form's keys are in key_map.cpp. The
// controls below "org", the random button, the level list, the check panel and the
// coach button, come after them (random_command.cpp, check_panel.cpp, coach_command.cpp),
// and the controls for trying a guess last: "forward" beside "back", "mark" and "to
// mark" beside the "play" heading, "counts" above the "new" heading (guess_commands.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
#include "spoken_news.h"
#include "unit1.h"

namespace Unit1 {

class TForm1 : public platform::Form {
public:
    // Becomes Form1, creates every control with its settings, binds the events,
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
    KeyQuestion keyQuestion;

    // What the window shows of the player's guesses, as the latest operation reported
    // it: the cells that carry a mark's sign, and whether the line counts are drawn.
    std::vector<std::uint8_t> shownGuessMarks;
    bool shownLineCounts = false;
    // Packed positions of the cells that the latest operation read from a picture
    // with doubt, framed on the board until the next operation.
    std::vector<std::uint8_t> doubtedcells;

    // What a screen reader is told after each event.
    SpokenNews news{*this};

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
};

}  // namespace Unit1
