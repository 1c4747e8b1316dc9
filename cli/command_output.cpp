/*
 * Turns the outcome of writing into an exit status: printLast relies on print, and print reports a
 * refused write through fail, so a command need not add a message of its own.
 */
#include "command_output.h"

#include "cli/joined_text.h"
#include "platform/stdio_files.h"

namespace command_output {

int fail(std::string_view message)
{
    platform::writeStandardError(joined_text::joined({"tavrel: ", message, "\n"}));
    return exitFailed;
}

bool print(std::string_view text)
{
    std::string error;
    if (platform::writeStandardOutput(text, error)) {
        return true;
    }
    fail(joined_text::joined({"standard output: ", error}));
    return false;
}

int printLast(std::string_view text)
{
    return print(text) ? exitDone : exitFailed;
}

}  // namespace command_output
