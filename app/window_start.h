// The window is a program of its own, tavrel-window, so that the command line never
// loads Qt: tavrel hands every window run over to it, in its own process's place.
#pragma once

#include <string>
#include <vector>

namespace window_start {

// Where the window program is looked for, in this order, for tavrel at frontPath: the
// same folder (a build tree), then the install's folder for it (libexec/tavrel).
std::vector<std::string> windowProgramPlaces(const std::string& frontPath);

// Replaces this process by the first window program found, run with arguments as they
// are, the program's name included. Returns exitFailed, after one line on standard
// error, only when none is found or it cannot be started.
int startWindowProgram(char* const* arguments);

}  // namespace window_start
