// The one game the program plays, as a value: the board with its line words, size and
// valid lines, the mode, the head of the move chain, what the coach offered, the moves
// "forward" can put back, the player's marks on the chain, whether the line counts are
// shown, and the puzzle's name. The C++ standard library only.
//
// Every operation of the game (game/entry_mode.h, game/play_mode.h,
// game/hint_command.h, game/coach.h, game/game_files.h) takes the Game it works on,
// changes it, decides every text, and returns a TChanges that says what the window
// has to show. An operation that throws leaves its Game half changed, so the window
// runs each on a copy and keeps the copy only when the operation returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board.h"

namespace game {

enum class TMode : std::uint8_t { mdEntry = 0, mdPlay = 1 };
using enum TMode;

// What the coach left when it named a mistake off the chain on a puzzle with one
// solution: its second press mends the board while the board and chain stand so.
struct TCoachOffer {
    bool offered = false;
    CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> board{};
    std::uint8_t head = 0;
    friend constexpr bool operator==(const TCoachOffer&, const TCoachOffer&) = default;
};

// A cell of the chain as "back" took it away, link and highlight included.
struct TTakenCell {
    std::uint8_t position = 0;  // packed
    binp_unit::TCell cell;
    friend constexpr bool operator==(const TTakenCell&, const TTakenCell&) = default;
};

// What "back" took away, for "forward" to put back. A save keeps none of it.
struct TRedo {
    // One entry per press of "back", its cells bottom first; the latest press last.
    std::vector<std::vector<TTakenCell>> moves;
    // The board and head as the latest take-back or put-back left them: once anything
    // else has changed either, nothing is put back any more.
    CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> board{};
    std::uint8_t head = 0;
    friend bool operator==(const TRedo&, const TRedo&) = default;
};

// The cells, lines, size and valid lines are the board's (binp_unit::TBoard), so
// every function of the puzzle core takes a Game as the board it works on.
struct Game : binp_unit::TBoard {
    TMode mode = mdEntry;       // entry mode from the start until "play" is accepted
    std::uint8_t lastmove = 0;  // packed position of the head of the move chain, 0 = empty chain
    TCoachOffer coachOffer;
    TRedo redo;
    // The heads of the chain when each mark was set, the latest last; 0 marks the empty
    // chain. Each names a cell on the chain; a mark goes with its cell. A save keeps none.
    std::vector<std::uint8_t> guessMarks;
    bool lineCountsShown = false;  // the zeros and ones of every line, drawn beside the board
    std::string puzzlename;     // the caption's name: the file's name less "BIN_"

    friend bool operator==(const Game&, const Game&) = default;
};

// Every caption begins with it; a save or an open puts the puzzle's name behind it.
inline constexpr std::string_view captionPrefix = "Tavrel: ";

}  // namespace game
