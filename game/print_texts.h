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

// The title printed above the board: the puzzle's name that the caption shows, or the
// program's name, "Tavrel", when it shows none.
std::string printTitle(std::string_view caption);

// The print's document name, which the print dialog offers as the PDF file's name
// (with ".pdf"): the title, each colon, space or slash in it an underscore.
std::string printDocumentName(std::string_view title);

// "the board cannot be printed: " and why the print failed, as the message line says it.
std::string printFailedText(std::string_view reason);

}  // namespace game
