// The game module: the one game the program plays, its mode and the head of its move
// chain, over the board of binp_unit. The C++ standard library only.
//
// Every operation of the game (game/entry_mode.h, game/play_mode.h,
// game/hint_command.h, game/game_files.h) changes this state and the board, decides
// every text, and returns a TChanges that says what the window has to show.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class TMode : std::uint8_t { mdEntry = 0, mdPlay = 1 };
using enum TMode;

extern TMode mode;              // entry mode from start-up until "play" is accepted
extern std::uint8_t lastmove;   // packed position of the head of the move chain, 0 = empty chain

// Every caption begins with it; a save or an open puts the puzzle's name behind it.
inline constexpr std::string_view captionPrefix = "Tavrel: ";

// Sets every variable of the module to its start-up value.
void startUp();

}  // namespace game
