// The bare window is what any Qt program of that size needs at least, as the
// yardstick; Tavrel's own window is started by its own start (probed_window.cpp).
#include "bare_window.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "first_paint.h"

namespace startup {

namespace {

QFont pixelFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    // A pixel size, unlike a point size, does not vary with the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

int runBareWindow(int& argc, char** argv, BareFaces faces)
{
    // It must exist before any widget is made and, declared first, is destroyed after the window;
    // it also keeps referring to argc for its lifetime.
    QApplication application(argc, argv);
    const bool tavrels = faces == BareFaces::tavrels;
    QWidget window;
    window.setFixedSize(706, 704);
    window.setWindowTitle(QStringLiteral("Bare: "));
    if (tavrels) {
        // Children without a font of their own inherit this one, as the "game size" label does.
        window.setFont(pixelFont("Arial", 13, false));
    }
    // The five buttons start at 16, 96, 176, 256 and 336, each 65 wide with a 15-pixel gap.
    int left = 16;
    for (const char* caption : {"open", "save", "help", "new", "play"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), &window);
        button->setGeometry(left, 8, 65, 25);
        if (tavrels) {
            button->setFont(pixelFont("Arial", 16, true));
        }
        left += 80;
    }
    auto* board = new QWidget(&window);
    board->setGeometry(32, 80, 401, 401);
    // A plain child widget does not paint its palette's background without this.
    board->setAutoFillBackground(true);
    board->setPalette(QPalette(Qt::white));
    auto* sizes = new QListWidget(&window);
    sizes->setGeometry(608, 128, 81, 105);
    sizes->addItems({" 4 x  4", " 6 x  6", " 8 x  8", "10 x 10", "12 x 12", "14 x 14"});
    (new QLabel(QStringLiteral("game size"), &window))->move(608, 107);
    auto* version = new QLabel(QStringLiteral("version 1.0"), &window);
    version->move(552, 25);
    if (tavrels) {
        sizes->setFont(pixelFont("Courier New", 13, false));
        version->setFont(pixelFont("Arial", 11, true));
    }
    // Installed before show() so that the first paint cannot be missed; declared after its parent
    // window, it is destroyed first and not deleted twice.
    FirstPaintProbe probe(window);
    window.show();
    return QApplication::exec();
}

}  // namespace startup
