// tavrel-read, the picture program that tavrel hands "tavrel read" over to, so that
// only reading a picture loads the image library. It reads the same words as tavrel,
// argument 0 included.
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "picture_reading/read_command.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const command_line::Request request = command_line::parseCommandLine(words);
    if (const auto* read = std::get_if<command_line::Read>(&request)) {
        return read_command::runRead(*read);
    }
    if (const auto* error = std::get_if<command_line::UsageError>(&request)) {
        return command_output::fail(joined_text::joined({error->message, " (see tavrel --help)"}));
    }
    return command_output::fail("tavrel-read reads pictures only: run it as tavrel read");
}
