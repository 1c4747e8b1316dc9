// The file module: puzzle files on the disk, as bytes. The game turns the bytes into
// a game and back (game/game_files.h); the window asks the dialogs and the overwrite
// question and hands the answers down. The module keeps no state: each function takes
// the path it works on.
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

// Where a save to the path chosen in the dialog goes: its folder, under its name with
// "BIN_" put in front of a name that does not begin with it.
std::string savePathFor(const std::string& chosen);

// True when a file of that path exists, which the user is asked about before a save
// replaces it ("file exists. Overwrite?").
bool fileExists(const std::string& path);

// The caption's name of a puzzle file: the file's name without its folder and without
// "BIN_" in front, in any case ("bin_x" gives "x"); a name that does not begin with it
// is shown whole.
std::string puzzleNameOf(const std::string& path);

// Writes bytes as the whole file at path: fsDone, or fsNoAccess when the file could
// not be written, any old file then as it was.
TFileStatus savePuzzle(const std::string& path, std::span<const std::uint8_t> bytes);

// The first 796 bytes at most of the file at path, from its first byte; nullopt when
// it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> openPuzzle(const std::string& path);

}  // namespace io_unit
