// Start-up order: the modules' values first, since the window's create event reads
// them; the scaling switch before the application object, which reads it once.
#include "app/startup.h"

#include <QIcon>
#include <QPixmap>

#include "assets/picture_paths.h"
#include "files/io_unit.h"
#include "game/game_unit.h"
#include "platform/application.h"
#include "puzzle/binp_unit.h"
#include "window/form1.h"
#include "window/unit1.h"

namespace Project1 {

int run(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow)
{
    platform::switchOffDisplayScaling();
    binp_unit::startUp();
    game::startUp();
    Unit1::startUp();
    io_unit::startUp();

    platform::Application application(argc, argv);
    // From the picture itself: a QIcon made from a file name reads it through the
    // reader's format detection.
    platform::Application::setWindowIcon(QIcon(QPixmap::fromImage(pictures::loadPicture(pictures::windowIconPath))));
    Unit1::TForm1 window;
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return platform::Application::exec();
}

}  // namespace Project1
