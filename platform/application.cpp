// The application object: the last stop of every exception an event raises.
#include "application.h"

#include <exception>

#include "accessibility.h"
#include "desktop.h"
#include "events.h"

namespace platform {

void showCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        desktop().showError(error.what());
    } catch (...) {
        desktop().showError("An unknown error occurred.");
    }
}

// QT_SCREEN_SCALE_FACTORS goes too: desktop sessions set it for every program on
// their own, so it says nothing of what the user asked of this one.
void switchOffDisplayScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installAccessibility();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
    }
    return true;
}

}  // namespace platform
