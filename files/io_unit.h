// The file module: puzzle files on the disk, as bytes. The game turns the bytes into
// a game and back (game/game_files.h); the window asks the dialogs and the overwrite
// question and hands the answers down.
//
// The disk is reached only through platform::fileAccess(). Every command opens and
// closes its file before it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file_image.h"

namespace io_unit {

extern std::string puzzlename;  // the caption's name: the file's name less its first four characters
extern std::string savepath;    // the full path that the latest save chose

// A save to the path chosen in the dialog goes to its folder under its name, with
// "BIN_" put in front of a name that does not begin with it: savepath becomes that
// path. True when a file of that name exists already, which the user is asked about
// before it is replaced ("file exists. Overwrite?").
bool chooseSavePath(const std::string& chosen);

// Writes bytes as the whole file savepath: status 0 done, 2 the file could not be
// written, any old file then as it was. puzzlename follows the saved name less "BIN_"
// either way.
TFileStatus savePuzzle(std::span<const std::uint8_t> bytes);

// The first 796 bytes at most of the file at path, from its first byte; nullopt when
// it cannot be opened or read. puzzlename becomes the file's name without its folder
// and its first four characters, or empty when nothing was read.
std::optional<std::vector<std::uint8_t>> openPuzzle(const std::string& path);

// An open whose dialog was cancelled: puzzlename empty.
void cancelOpen();

// Sets every variable of the module to its start-up value.
void startUp();

}  // namespace io_unit
