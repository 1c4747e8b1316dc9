// tavrel read: the puzzle of a picture printed as text, after a line that says what
// was read and one that names the cells read with doubt, so that the text goes on to
// tavrel solve as it stands.
#pragma once

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "picture_reading/picture_reading.h"

namespace read_command {

// "# read from NAME: N x N, K givens", "# unsure: row R column C, ..." when any cell
// is, then the N lines of the puzzle; rows and columns counted from 1.
std::string readingText(std::string_view shownName, const picture_reading::Reading& reading);

// Reads the picture and prints readingText; exitFailed after one line on standard
// error when the file cannot be read, is no regular file (a FIFO, a device), or
// holds no puzzle that can be read.
int runRead(const command_line::Read& read);

}  // namespace read_command
