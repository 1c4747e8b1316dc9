// Start-up order: the modules' values first, since the window's create event reads
// them; the scaling switch before the application object, which reads it once. The
// window program reads its arguments only after the application object has taken
// Qt's own options out of them.
#include "window_program/startup.h"

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "window_program/window_arguments.h"
#include "assets/picture_paths.h"
#include "platform/application.h"
#include "window/form1.h"

namespace Project1 {

namespace {

int start(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow, bool takesArguments)
{
    platform::switchOffDisplayScaling();

    platform::Application application(argc, argv);
    std::optional<WindowArguments> arguments = WindowArguments{};
    if (takesArguments) {
        arguments = windowArguments(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
        if (!arguments) {
            std::fputs(windowUsage, stderr);
            return 2;
        }
    }
    // From the picture itself: a QIcon made from a file name reads it through the
    // reader's format detection.
    platform::Application::setWindowIcon(QIcon(QPixmap::fromImage(pictures::loadPicture(pictures::windowIconPath))));
    Unit1::TForm1 window;
    if (!arguments->puzzleFile.empty()) {
        // Once on the screen, so that the loaded game's ring outlives the first paint.
        window.onFirstShown = [&window, path = arguments->puzzleFile](QObject*) { window.openFromOutside(path); };
    }
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return platform::Application::exec();
}

}  // namespace

int run(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    return start(argc, argv, beforeShow, false);
}

int runWindowProgram(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    return start(argc, argv, beforeShow, true);
}

}  // namespace Project1
