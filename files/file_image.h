// The puzzle file in memory: an image holds a file's 32-bit words, low byte first,
// as "BIN_", a header word (size, chain head, 0, 10), the N x N cells row by row as
// kind, digit, link, highlight, and the terminator 0xFF000000.
//
// gameImage turns a stored game into an image; readImage turns an image back into a
// stored game. The reader checks the whole image before it stores anything: a file
// that is not a puzzle, or one holding anything a save never writes, leaves the
// caller's game as it was. Every function is pure over plain values, so the same
// checks can be driven from raw bytes; the module keeps no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/checked.h"
#include "puzzle/grid.h"

namespace io_unit {

// The status of a file command, one byte.
enum class TFileStatus : std::uint8_t {
    fsDone = 0,
    fsCancelled = 1,   // the user cancelled a dialog or the overwrite question
    fsNoAccess = 2,    // the file cannot be created, opened, written or read
    fsWrongType = 10,  // the file does not begin with "BIN_"
    fsDamaged = 11     // a puzzle file holding what no save writes, or cut short
};
using enum TFileStatus;

inline constexpr int imageWords = 200;
inline constexpr int maxFileWords = 199;  // a 14 x 14 game
inline constexpr std::size_t maxFileBytes = 4 * maxFileWords;
inline constexpr std::uint32_t typeWord = 0x5F4E4942;  // "BIN_", 'B' in the low byte
inline constexpr std::uint32_t terminatorWord = 0xFF000000;

using TFileImage = CheckedArray<std::uint32_t, 0, imageWords - 1>;

// One game as a file carries it; cells[x][y] for x and y from 1 to size.
struct TStoredGame {
    std::uint8_t size = 0;
    std::uint8_t chainHead = 0;
    CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> cells{};
    friend constexpr bool operator==(const TStoredGame&, const TStoredGame&) = default;
};

// N * N + 3 words for a game of size N.
constexpr int wordsForSize(int size) { return size * size + 3; }

// The image of game, a size from 4 to 14: "BIN_", the header word, the N x N cells
// row by row and the terminator, N * N + 3 words; every other word 0.
TFileImage gameImage(const TStoredGame& game);

// The game in image, or why not: 10 unless word 0 is "BIN_" byte for byte; 11 unless
// the size (low four bits of byte 4) is 4, 6, 8, 10, 12 or 14, the word after the
// last cell is the terminator, every kind (low four bits) is 0..3, every digit (low
// four bits) 0..1, every highlight byte 0..1 on a hint cell and 0 on any other cell,
// and the chain head and every link are 0 or a cell of the board that is not a
// given. game is written only on fsDone; its chain then ends at the first link
// that names an empty cell or returns to a cell already on it, so it runs through
// user and hint cells only.
TFileStatus readImage(const TFileImage& image, TStoredGame& game);

// The image of a file whose first bytes are bytes: at most the first 796 are taken,
// little-endian, and every word they do not reach is 0.
TFileImage imageFromBytes(std::span<const std::uint8_t> bytes);

// readImage over the image of bytes; takes any bytes at all.
TFileStatus readBytes(std::span<const std::uint8_t> bytes, TStoredGame& game);

// The first count words of image as a file's bytes, low byte first.
std::vector<std::uint8_t> imageBytes(const TFileImage& image, int count);

// The bytes of a save of game: the first N * N + 3 words of its image.
std::vector<std::uint8_t> gameBytes(const TStoredGame& game);

}  // namespace io_unit
