// The game as bytes: the file image of the game in play for a save, and a game opened
// from a file's bytes, with the texts that the file commands report.
//
// The disk, the dialogs and the overwrite question belong to the layers above; they
// hand the outcome down as a status and the puzzle's name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "changes.h"
#include "files/file_image.h"

namespace game {

// The bytes of the game in play (gamesize, the cells, lastmove), as a save writes
// them; nullopt in entry mode, where no save is made.
std::optional<std::vector<std::uint8_t>> savedGame(const Game& g);

// "save" in entry mode: the message "select PLAY for game saving", the caption as it is.
TChanges saveRefused();

// A save that got past the entry-mode refusal ended with fsDone, fsCancelled or
// fsNoAccess: its text,
// and the caption with name, which becomes the game's puzzlename; without a name (a
// save cancelled before a file was chosen) the puzzlename stays.
TChanges saveEnded(Game& g, io_unit::TFileStatus status, const std::optional<std::string>& name);

// An open that read no bytes: fsCancelled or fsNoAccess (unreadable); its text and the
// caption with name, which becomes the game's puzzlename. The game stays as it was
// otherwise.
TChanges openEnded(Game& g, io_unit::TFileStatus status, const std::string& name);

// The bytes of the chosen file, at most its first 796. A puzzle file brings its game
// into play exactly as it was saved: its size applied, every filled cell in the line
// words, "play" down, play mode, and its chain head as lastmove with the ring. A file
// that is not one (fsWrongType) or is damaged (fsDamaged) leaves the game, the mode and the screen as
// they were. In every case the status's text and the caption with name, which becomes
// the game's puzzlename.
TChanges openBytes(Game& g, std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace game
