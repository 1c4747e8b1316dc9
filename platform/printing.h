// Printing the board through the desktop's print dialog. Qt's print support is loaded
// only when the first print is asked for: the printing lives in a module of its own
// (libtavrel-print.so, linked to Qt's print support), so the window's start maps none
// of it.
//
// The dialog can be answered by a stand-in, as the file dialogs can (desktop.h): the
// module then prints without showing anything, to the PDF file that the stand-in names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PrintedCell {
    std::int8_t digit = -1;  // 0, 1, or -1 for an empty cell
    bool given = false;      // a given prints in the bold face; the player's digits plainly
};

struct PrintedBoard {
    int size = 0;
    std::vector<PrintedCell> cells;  // row by row, size * size of them
    std::string title;               // printed above the board
    std::string documentName;        // the print job's name, and the PDF file's name the dialog offers
    // The print dialog's choice of whether the player's cells are printed, labelled so;
    // empty when there are none to choose about.
    std::string playersCellsOption;
    std::string optionsTabTitle;  // the title of the dialog's tab that holds that choice
};

struct PrintChoice {
    bool withPlayersCells = false;
    std::optional<std::string> pdfFile;  // print to this PDF file rather than to a printer
};

// Stands in for the print dialog: the choice the person makes when offered is what
// the dialog starts with, or nullopt for a cancel.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual std::optional<PrintChoice> choose(const PrintChoice& offered) = 0;
};

// nullptr puts the real dialog back.
void setPrintDialog(PrintDialog* standIn);

enum class PrintOutcome : std::uint8_t { printed, cancelled, failed };

// Shows the print dialog, starting with offered, and prints board as chosen, on one
// page, centred under its title; a board printed without the player's cells shows only
// its givens. failed comes with error set to the system's words when the module cannot
// be loaded, or to the printer or file that refused the page.
PrintOutcome printBoard(const PrintedBoard& board, const PrintChoice& offered, std::string& error);

// The module's one entry point, which printBoard looks up by this name.
using PrintBoardEntry = PrintOutcome (*)(const PrintedBoard& board, const PrintChoice& offered, PrintDialog* standIn,
                                         std::string& error);
inline constexpr const char* printBoardEntryName = "tavrelPrintBoard";

}  // namespace platform
