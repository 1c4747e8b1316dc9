// Saves a picture of the window, as it stands after start-up with a few cells
// filled, to the PNG file named on the command line. Runs on the offscreen platform
// unless another one is asked for: tavrel_screenshot docs/screenshot.png
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/startup.h"
#include "puzzle/binp_unit.h"
#include "window/board_view.h"
#include "window/unit1.h"

namespace {

// A few givens, a user cell with the ring and a highlighted hint, so that the
// picture shows every colour of the board.
void fillSomeCells()
{
    using binp_unit::board;
    board[1][1] = {binp_unit::ckGiven, 1};
    board[4][1] = {binp_unit::ckGiven, 0};
    board[2][3] = {binp_unit::ckGiven, 1};
    board[7][5] = {binp_unit::ckGiven, 0};
    board[3][3] = {binp_unit::ckUser, 0};
    board[5][2] = {binp_unit::ckHint, 1, 0, 1};
    board[6][2] = {binp_unit::ckHint, 0, 0, 1};
    Unit1::drawAllCells();
    Unit1::lastmove = binp_unit::packPosition(3, 3);
    Unit1::setRing(Unit1::lastmove);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: tavrel_screenshot FILE.png\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    // The picture is taken from the event loop, once the shown window has had its first paint.
    return Project1::run(argc, argv, [&file](QWidget& window) {
        QTimer::singleShot(0, &window, [&window, &file] {
            QApplication::processEvents();
            fillSomeCells();
            QApplication::processEvents();
            QApplication::exit(window.grab().save(file, "PNG") ? 0 : 1);
        });
    });
}
