// The application object and what must happen before it exists.
//
// It registers how our own controls describe themselves to assistive technology
// (accessibility.h) before any control is asked.
//
// The controls show their handlers' exceptions themselves (events.h); anything that
// still escapes an event ends at Application::notify, which shows its text in the
// error box. The event then counts as handled and the program goes on.
#pragma once

#include <QApplication>

namespace platform {

// Positions, sizes and fonts are screen pixels: the display's automatic scaling is
// switched off. A scale factor that the user set in QT_SCALE_FACTOR stays in force,
// every pixel of the window then drawn as a square of that many. Call before the
// application object is created.
void switchOffDisplayScaling();

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
