/*
 * Prints the puzzle found in one picture file as text. runRead turns special files away, reads at
 * most maxPictureBytes, has quietlyRead decode them and passes the result to readingText. A stage
 * that fails ends the run through command_output::fail, with the input's name before the problem.
 * Standard error belongs to the whole process, so it is redirected only while the decoder runs and
 * is back before a problem is reported.
 */
#include "read_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "cli/command_input.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "puzzle/grid.h"
#include "puzzle/puzzle_text.h"

namespace read_command {

namespace {

// The JPEG decoder says what it thinks of a damaged picture on standard error by
// itself, past the one line that the command prints: it speaks to /dev/null while
// it decodes.
class QuietStandardError {
public:
    // The duplicate keeps the real standard error reachable once descriptor 2 points elsewhere. If
    // dup fails, saved_ is -1 and nothing is redirected, as there would be no way back.
    QuietStandardError() : saved_(dup(STDERR_FILENO))
    {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nothing >= 0) {
            dup2(nothing, STDERR_FILENO);
        }
        // After dup2, descriptor 2 holds /dev/null open by itself, so this one can go.
        if (nothing >= 0) {
            close(nothing);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

private:
    int saved_;
};

picture_reading::ReadOutcome quietlyRead(const std::string& bytes, int size)
{
    // Lives until the function returns: the outcome is complete before the destructor puts
    // standard error back.
    const QuietStandardError quiet;
    return picture_reading::readPicture(bytes, size);
}

bool isSpecialFile(const std::string& path)
{
    // With an error code status does not throw: a missing file gives a type outside the list
    // below, and so goes on to readInput. Links are followed, so a link to a FIFO counts as one.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    return type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::character ||
           type == std::filesystem::file_type::block || type == std::filesystem::file_type::socket;
}

}  // namespace

std::string readingText(std::string_view shownName, const picture_reading::Reading& reading)
{
    binp_unit::Grid grid{reading.size, {}};
    for (int row = 0; row < reading.size; ++row) {
        for (int column = 0; column < reading.size; ++column) {
            // Digits count from 0, row by row, while setCellDigit takes the column first and both
            // from 1: in a 6 x 6 grid, digit 8 is set at column 3, row 2.
            binp_unit::setCellDigit(grid, column + 1, row + 1,
                                    reading.digits.at(static_cast<std::size_t>(row * reading.size + column)));
        }
    }
    // An empty cell is -1, so a printed 0 counts as a given.
    const auto givens = std::count_if(reading.digits.begin(), reading.digits.end(), [](auto d) { return d >= 0; });
    const std::string side = std::to_string(reading.size);
    std::string text = joined_text::joined(
        {"# read from ", shownName, ": ", side, " x ", side, ", ", std::to_string(givens), " givens\n"});
    if (!reading.unsure.empty()) {
        text += "# unsure: ";
        for (std::size_t i = 0; i < reading.unsure.size(); ++i) {
            // The index taken apart again: cell 8 of a 6 x 6 grid gives 8 / 6 + 1 and 8 % 6 + 1,
            // "row 2 column 3".
            const int cell = reading.unsure[i];
            text += joined_text::joined({i == 0 ? "" : ", ", "row ", std::to_string(cell / reading.size + 1), " column ",
                                         std::to_string(cell % reading.size + 1)});
        }
        text += "\n";
    }
    return text + binp_unit::puzzleText(grid);
}

int runRead(const command_line::Read& read)
{
    const std::string name = command_input::inputName(read.file);
    // A FIFO or a device would be read for as long as it gives bytes, or block; a
    // missing file or a folder is said in the system's words below.
    if (read.file != command_input::standardInput && isSpecialFile(read.file)) {
        return command_output::fail(joined_text::joined({name, ": not a regular file"}));
    }
    std::string problem;
    const std::optional<std::string> bytes =
        command_input::readInput(read.file, problem, picture_reading::maxPictureBytes);
    if (!bytes) {
        return command_output::fail(joined_text::joined({name, ": ", problem}));
    }
    const picture_reading::ReadOutcome outcome = quietlyRead(*bytes, read.size);
    if (!outcome.reading) {
        return command_output::fail(joined_text::joined({name, ": ", outcome.problem}));
    }
    return command_output::printLast(readingText(name, *outcome.reading));
}

}  // namespace read_command
