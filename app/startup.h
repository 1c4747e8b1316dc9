// The program's start, shared by its entry and by the start-up benchmark so that
// what the benchmark measures is what a user starts.
#pragma once

#include <functional>

class QWidget;

namespace Project1 {

// Every module takes its start-up values, then the application object with the
// display's scaling off, the window icon, and the one window, shown; then the event
// loop runs until the window closes, and its exit code is returned. beforeShow, if
// given, sees the window once it is built, just before it is shown.
int run(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace Project1
