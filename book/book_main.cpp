// tavrel-book, the book program that tavrel hands "tavrel book" over to, so that only a
// book loads the PDF library. It reads the same words as tavrel, argument 0 included.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "book/book_command.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const command_line::Request request = command_line::parseCommandLine(words);
    if (const auto* book = std::get_if<command_line::Book>(&request)) {
        const int status = book_command::runBook(*book);
        // cairo and fontconfig keep the fonts they found for the life of the process;
        // given back here, so that a leak checker meets none of them.
        cairo_debug_reset_static_data();
        FcFini();
        return status;
    }
    if (const auto* error = std::get_if<command_line::UsageError>(&request)) {
        return command_output::fail(joined_text::joined({error->message, " (see tavrel --help)"}));
    }
    return command_output::fail("tavrel-book makes books only: run it as tavrel book");
}
