// The application object: the last stop of every exception a handler raises.
#include "application.h"

#include <exception>

#include "desktop.h"

namespace platform {

void switchOffDisplayScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        desktop().showError(error.what());
    } catch (...) {
        desktop().showError("An unknown error occurred.");
    }
    return true;
}

}  // namespace platform
