// The program's start, shared by its entry and by the start-up benchmark so that
// what the benchmark measures is what a user starts.
#pragma once

#include <functional>

class QWidget;

namespace Project1 {

// The window module takes its start-up values, then the application object with the
// display's automatic scaling off, the window icon, and the one window, shown; then
// the event loop runs until the window closes, and its exit code is returned.
// beforeShow, if given, sees the window once it is built, just before it is shown.
// The command line is Qt's alone.
int run(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

// run for the window program: what Qt leaves of the command line is none or one puzzle
// file (window_arguments.h), which the window opens as "open" does once it is first
// on the screen. Anything else prints the usage on standard error and returns 2
// without a window.
int runWindowProgram(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace Project1
