// tavrel, the program a user starts. The commands of the command line run here and load
// no Qt, so a run costs what a small program costs; a window run is handed over to the
// window program at once, and a book, once its words are checked, to the book program;
// a picture to read goes to the picture program alike.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/coach_command.h"
#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/generate_command.h"
#include "cli/help_text.h"
#include "cli/joined_text.h"
#include "cli/solve_command.h"
#include "cli/window_start.h"

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 14 does not yet deduce an aggregate's template arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    return std::visit(
        Overloaded{
            [&](const command_line::StartWindow& start) {
                std::string file = start.file.value_or("");
                std::vector<char*> arguments{argv[0]};
                if (start.file) {
                    arguments.push_back(file.data());
                }
                arguments.push_back(nullptr);
                return window_start::startWindowProgram(arguments.data());
            },
            [](const command_line::ShowHelp&) { return command_output::printLast(help_text::usageText()); },
            [](const command_line::ShowVersion&) { return command_output::printLast(help_text::versionText()); },
            [](const command_line::Solve& solve) { return solve_command::runSolve(solve); },
            [](const command_line::Generate& generate) { return generate_command::runGenerate(generate); },
            [](const command_line::Coach& coach) { return coach_command::runCoach(coach); },
            [&](const command_line::Book&) { return window_start::startBookProgram(argv); },
            [&](const command_line::Read&) { return window_start::startReadProgram(argv); },
            [](const command_line::UsageError& error) {
                return command_output::fail(joined_text::joined({error.message, " (see tavrel --help)"}));
            },
        },
        command_line::parseCommandLine(words));
}
