// tavrel generate --size N [--level L] [--count K] [--seed S] [--out FILE]: new puzzles,
// printed as text with one blank line between them, or one puzzle written to FILE as
// a puzzle file. Without a seed the run takes a fresh one.
#pragma once

#include "cli/command_line.h"

namespace generate_command {

// exitDone once every puzzle is out; exitFailed, after one line on standard error,
// when the level cannot be made at the size, or the output cannot be written. A file
// is written whole or not at all.
int runGenerate(const command_line::Generate& request);

}  // namespace generate_command
