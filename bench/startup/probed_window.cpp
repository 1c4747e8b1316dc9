// The window program of the start-up runner: Tavrel's own start, with the first-paint
// probe on the window. Built as tavrel-window beside a copy of tavrel, so that a sample
// starts tavrel and its hand-over to the window program, as a user does.
#include <QWidget>

#include "window_program/startup.h"
#include "first_paint.h"

int main(int argc, char* argv[])
{
    // The window owns the probe, as Qt's parent rule has it.
    return Project1::run(argc, argv, [](QWidget& window) { new startup::FirstPaintProbe(window); });
}
