// tavrel book --out FILE.pdf, run by the book program: the puzzles from the generator
// or from files, each checked to have exactly one solution, laid out as a PDF.
#pragma once

#include "cli/command_line.h"

namespace book_command {

// exitDone once the PDF is written; exitFailed, after one line on standard error, for
// a level that cannot be made at the size, a file that cannot be read or holds what is
// not a puzzle, a puzzle with no solution or several, a SOURCE_DATE_EPOCH that is not a
// whole number of seconds, or a PDF that cannot be written. The file is written whole
// or not at all. SOURCE_DATE_EPOCH, when set, is the PDF's creation date.
int runBook(const command_line::Book& request);

}  // namespace book_command
