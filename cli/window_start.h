// The window and the book are programs of their own, tavrel-window and tavrel-book, so
// that the command line never loads Qt or the PDF library: tavrel hands every window
// run and every book over to one of them, in its own process's place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace window_start {

// Where the helper program called programName is looked for, in this order, for tavrel
// at frontPath: the same folder (a build tree), then the install's folder for the
// helpers (libexec/tavrel).
std::vector<std::string> helperProgramPlaces(const std::string& frontPath, std::string_view programName);

// Replaces this process by the first helper program called programName that is found,
// run with arguments as they are, the program's name included. Returns exitFailed,
// after one line on standard error, only when none is found or it cannot be started.
int startHelperProgram(std::string_view programName, char* const* arguments);

// startHelperProgram of the window program, the book program and the picture program. The window program
// is not started where no display is named (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
// all unset or empty): exitFailed then, after one line that says so.
int startWindowProgram(char* const* arguments);
int startBookProgram(char* const* arguments);
int startReadProgram(char* const* arguments);

}  // namespace window_start
