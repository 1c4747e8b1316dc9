/*
 * Reads a command's input up to a byte limit through the platform's file calls, turning a failure
 * or an overlong input into a few words in problem, to which a caller can add inputName.
 */
#include "command_input.h"

#include <string>
#include <utility>

#include "cli/joined_text.h"
#include "cli/shown_name.h"
#include "platform/stdio_files.h"

namespace command_input {

std::optional<std::string> readInput(const std::string& file, std::string& problem, std::size_t maxBytes)
{
    std::string error;
    auto start = file == standardInput ? platform::readStandardInputStart(maxBytes, error)
                                       : platform::readFileStart(file, maxBytes, error);
    if (!start) {
        problem = joined_text::joined({"cannot be read: ", error});
        return std::nullopt;
    }
    // Bytes already read are dropped here, so a caller never gets a cut-off text; the shift turns
    // 1 << 20 bytes into "1".
    if (start->more) {
        problem = joined_text::joined({"too large (more than ", std::to_string(maxBytes >> 20), " MiB)"});
        return std::nullopt;
    }
    return std::move(start->bytes);
}

std::string inputName(const std::string& file)
{
    return file == standardInput ? "standard input" : shown_name::quoted(file);
}

}  // namespace command_input
