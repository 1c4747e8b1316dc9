// The texts of printing the board (Ctrl+P): the print dialog's option and the title
// above the printed board, and the error box's text when the print fails.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The print dialog's choice, in play mode, of printing the player's cells beside the
// givens, on a tab of its own.
inline constexpr std::string_view printPlayersCellsOption = "Print my cells too, not only the givens";
inline constexpr std::string_view printOptionsTabTitle = "Board";

// The title printed above the board: the caption with the puzzle's name, or the
// program's name alone when the caption has no name.
std::string printTitle(std::string_view caption);

// "The board cannot be printed: " and where the print failed.
std::string printFailedText(std::string_view reason);

}  // namespace game
