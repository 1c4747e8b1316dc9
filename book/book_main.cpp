// tavrel-book, the book program that tavrel hands "tavrel book" over to, so that only a
// book loads the PDF library. It reads the same words as tavrel, argument 0 included.
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/command_output.h"
#include "app/joined_text.h"
#include "book/book_command.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const command_line::Request request = command_line::parseCommandLine(words);
    if (const auto* book = std::get_if<command_line::Book>(&request)) {
        return book_command::runBook(*book);
    }
    if (const auto* error = std::get_if<command_line::UsageError>(&request)) {
        return command_output::fail(joined_text::joined({error->message, " (see tavrel --help)"}));
    }
    return command_output::fail("tavrel-book makes books only: run it as tavrel book");
}
