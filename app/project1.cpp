// Project1, the program's entry: every module takes its start-up values, then the
// application object, the one window, and the event loop until the window closes.
// Closing asks nothing and saves nothing.
#include <QIcon>

#include "assets/picture_paths.h"
#include "files/io_unit.h"
#include "platform/application.h"
#include "puzzle/binp_unit.h"
#include "window/form1.h"
#include "window/unit1.h"

int main(int argc, char* argv[])
{
    platform::switchOffDisplayScaling();
    binp_unit::startUp();
    Unit1::startUp();
    io_unit::startUp();

    platform::Application application(argc, argv);
    platform::Application::setWindowIcon(QIcon(QString::fromLatin1(pictures::windowIconPath)));
    Unit1::TForm1 window;
    window.show();
    return platform::Application::exec();
}
