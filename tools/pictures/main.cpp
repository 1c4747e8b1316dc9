// Draws every picture of Tavrel into the folder named on the command line:
// hint.png, logo.png, icon.png and icons/<N>x<N>/tavrel.png for the desktop.
// It draws off screen, so it needs no display.
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!folder.mkpath(QFileInfo(name).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    bool written = save(pictures::drawHintPicture(), folder, "hint.png");
    written = save(pictures::drawLogoPicture(), folder, "logo.png") && written;
    written = save(pictures::drawWindowIcon(), folder, "icon.png") && written;
    constexpr std::array desktopSides{16, 32, 48, 64, 128, 256};
    for (const int side : desktopSides) {
        const QString name = QStringLiteral("icons/%1x%1/tavrel.png").arg(side);
        written = save(pictures::drawDesktopIcon(side), folder, name) && written;
    }
    return written ? 0 : 1;
}
