/*
 * Reads a command's input through the platform's bounded readers and folds their two failures, an
 * error and input that goes on past the limit, into one problem text.
 */
#include "command_input.h"

#include <utility>

#include "cli/joined_text.h"
#include "cli/shown_name.h"
#include "platform/stdio_files.h"

namespace command_input {

std::optional<std::string> readInput(const std::string& file, std::string& problem)
{
    std::string error;
    auto start = file == standardInput ? platform::readStandardInputStart(maxInputBytes, error)
                                       : platform::readFileStart(file, maxInputBytes, error);
    if (!start) {
        problem = joined_text::joined({"cannot be read: ", error});
        return std::nullopt;
    }
    // The bytes read so far are dropped here, since a caller given a cut-off input could not tell
    // it from a whole one.
    if (start->more) {
        problem = "too large (more than 1 MiB)";
        return std::nullopt;
    }
    return std::move(start->bytes);
}

std::string inputName(const std::string& file)
{
    return file == standardInput ? "standard input" : shown_name::quoted(file);
}

}  // namespace command_input
