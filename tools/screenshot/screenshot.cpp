// Saves a picture of the window to the PNG file named on the command line. Runs on
// the offscreen platform unless another one is asked for.
//
//   tavrel_screenshot FILE.png          a puzzle in play with a hint shown
//   tavrel_screenshot --entry FILE.png  entry mode with a few cells of every kind set
//
// The play picture is made the way a user makes it: the givens entered by presses on
// the board in entry mode, "play", a few cells filled by presses, then the hint
// picture clicked, so that the message line, the hint cells and the ring are the
// window's own.
#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string_view>

#include "window_program/startup.h"
#include "game/game.h"
#include "puzzle/binp_unit.h"
#include "window/board_view.h"
#include "window/form1.h"
#include "window/game_operation.h"

namespace {

// A 10 x 10 medium puzzle of our own with one solution (tavrel generate --size 10
// --seed 7); '0' and '1' are givens.
constexpr std::array<std::string_view, 10> givens = {
    "_____1__0_", "____1_____", "_____0_00_", "1_________", "10____1___",
    "_0___0____", "________01", "_1___1_1__", "____1_____", "____1_____",
};

struct UserCell {
    int x;
    int y;
    int digit;
};

// Cells the player has filled by hand, as the solution has them, before asking for a
// hint; the last one ringed.
constexpr std::array<UserCell, 4> filledByHand = {{{1, 1, 1}, {2, 1, 0}, {3, 1, 0}, {2, 4, 1}}};

// A press and release of the left button at (x, y) of the control.
void click(QWidget& control, int x, int y)
{
    const QPointF at(x, y);
    const QPointF onScreen = control.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, onScreen, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&control, &event);
    }
}

void clickCentre(QWidget& control)
{
    click(control, control.width() / 2, control.height() / 2);
}

void pressCell(Unit1::TForm1& form, int x, int y, int presses)
{
    for (int i = 0; i < presses; ++i) {
        click(*form.gamebox, (x - 1) * Unit1::cellPitch + 20, (y - 1) * Unit1::cellPitch + 20);
    }
}

// In entry mode a press moves a cell through 0, 1 and empty; in play mode a press on
// an empty cell writes 0 and a second press on it makes that 1.
void playWithAHint(Unit1::TForm1& form)
{
    for (int y = 1; y <= form.game.gamesize; ++y) {
        for (int x = 1; x <= form.game.gamesize; ++x) {
            const char mark = givens[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
            pressCell(form, x, y, mark == '_' ? 0 : mark - '0' + 1);
        }
    }
    clickCentre(*form.playBtn);
    for (const UserCell& cell : filledByHand) {
        pressCell(form, cell.x, cell.y, cell.digit + 1);
    }
    clickCentre(*form.hintBtn);
}

// A few givens, a user cell with the ring and a highlighted hint, so that the
// picture shows every colour of the board.
void fillSomeCells(Unit1::TForm1& form)
{
    auto& board = form.game.board;
    board[1][1] = {binp_unit::ckGiven, 1};
    board[4][1] = {binp_unit::ckGiven, 0};
    board[2][3] = {binp_unit::ckGiven, 1};
    board[7][5] = {binp_unit::ckGiven, 0};
    board[3][3] = {binp_unit::ckUser, 0};
    board[5][2] = {binp_unit::ckHint, 1, 0, 1};
    board[6][2] = {binp_unit::ckHint, 0, 0, 1};
    form.runOperation([](game::Game& g) {
        g.lastmove = binp_unit::packPosition(3, 3);
        return game::TChanges{};
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool entry = argc == 3 && std::string_view(argv[1]) == "--entry";
    if (argc != 2 && !entry) {
        std::fputs("usage: tavrel_screenshot [--entry] FILE.png\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QString file = QString::fromLocal8Bit(argv[argc - 1]);
    // The picture is taken from the event loop, once the shown window has had its first paint.
    return Project1::run(argc, argv, [&file, entry](QWidget& window) {
        QTimer::singleShot(0, &window, [&window, &file, entry] {
            QApplication::processEvents();
            auto& form = static_cast<Unit1::TForm1&>(window);
            if (entry) {
                fillSomeCells(form);
            } else {
                playWithAHint(form);
            }
            QApplication::processEvents();
            QApplication::exit(window.grab().save(file, "PNG") ? 0 : 1);
        });
    });
}
