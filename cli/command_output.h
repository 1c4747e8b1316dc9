// How the commands end: their text on standard output, one line on standard error
// when they fail, and the exit status.
#pragma once

#include <string_view>

namespace command_output {

inline constexpr int exitDone = 0;
inline constexpr int exitFailed = 2;  // bad arguments, or input or output that failed

// Writes "tavrel: " + message and a line end to standard error; returns exitFailed.
int fail(std::string_view message);

// Writes text to standard output; false, after saying why on standard error, when it
// cannot (a full disk, a closed pipe).
bool print(std::string_view text);

// print, as a command's last step: exitDone when text is out, else exitFailed.
int printLast(std::string_view text);

}  // namespace command_output
