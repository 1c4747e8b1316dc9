// The file module: the puzzle file image, and the save and open commands that move it
// between the game and a "BIN_" file chosen in the form's dialog.
//
// The commands reach the disk only through platform::fileAccess() and the questions
// only through platform::desktop(). The head of the move chain belongs to the window,
// so it is passed in to a save and handed back from an open.
#pragma once

#include <cstdint>
#include <string>

#include "file_image.h"
#include "platform/desktop.h"

namespace io_unit {

extern std::string puzzlename;  // the caption's name: the file's name less its first four characters
extern std::string savepath;    // the full path that the latest save chose

// Saves the game (gamesize, board, chainHead) to the file chosen in dialog, "BIN_" put
// in front of a name that lacks it. status 0 done; 1 the dialog or the overwrite
// question was cancelled (nothing written, puzzlename kept); 2 the file could not be
// written, any old file then as it was. puzzlename follows the name after 0 and 2.
// Changes neither the board nor the size.
void savePuzzle(platform::FileDialog& dialog, std::uint8_t chainHead, std::uint8_t& status);

// Reads the file chosen in dialog into the game. status 0: gamesize and the cells are
// the file's and chainHead is its chain head; the caller applies the size and rebuilds
// the line masks. 1 cancelled, 2 unreadable (puzzlename then empty); 10 wrong type,
// 11 damaged (puzzlename then the file's name less its first four characters). On any
// status but 0 the game and chainHead are as they were.
void openPuzzle(platform::FileDialog& dialog, std::uint8_t& status, std::uint8_t& chainHead);

// Sets every variable of the module to its start-up value.
void startUp();

}  // namespace io_unit
