// The application object and what must happen before it exists.
//
// Any exception that escapes an event handler ends at Application::notify, which
// shows its text in an error box; the event counts as handled and the program goes on.
#pragma once

#include <QApplication>

namespace platform {

// Positions, sizes and fonts are screen pixels: the display's scaling is switched
// off. Call before the application object is created.
void switchOffDisplayScaling();

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
