// The arguments go over unchanged, argument 0 too: Qt names the window's class after
// it, and the desktop matches a window to its menu entry "tavrel" by that class.
#include "window_start.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "cli/build_facts.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/shown_name.h"
#include "platform/running_program.h"

namespace window_start {

namespace {

// Qt ends the window program with an abort when it finds nothing to show a window on;
// the name of a display, or a platform chosen by the user, is what it would open.
bool displayNamed()
{
    for (const char* const variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> helperProgramPlaces(const std::string& frontPath, std::string_view programName)
{
    const std::filesystem::path folder = std::filesystem::path(frontPath).parent_path();
    const std::filesystem::path installed = folder / build_facts::installedHelperFolder;
    // lexically_normal folds the path as text, without looking at the disk, so a place such as
    // /usr/bin/../libexec would read /usr/libexec in a message.
    return {(folder / programName).string(), (installed / programName).lexically_normal().string()};
}

int startHelperProgram(std::string_view programName, char* const* arguments)
{
    // Asked of the system rather than taken from argument 0, which may be a bare name with no
    // folder.
    const std::optional<std::string> front = platform::runningProgramPath();
    if (!front) {
        return command_output::fail(
            joined_text::joined({"cannot find ", programName, ": the system does not say where tavrel is"}));
    }
    const std::vector<std::string> places = helperProgramPlaces(*front, programName);
    for (const std::string& place : places) {
        if (platform::isRunnableFile(place)) {
            // A successful replacement does not come back, so whatever follows this call is the
            // error case. The first runnable place decides: a failed start there does not go on to
            // the second.
            const std::string why = platform::replaceProcess(place, arguments);
            return command_output::fail(joined_text::joined({shown_name::quoted(place), ": cannot be started: ", why}));
        }
    }
    // helperProgramPlaces returns exactly two places, so front and back name both of them.
    return command_output::fail(joined_text::joined(
        {"cannot find ", shown_name::quoted(places.front()), " or ", shown_name::quoted(places.back())}));
}

int startWindowProgram(char* const* arguments)
{
    if (!displayNamed()) {
        return command_output::fail("no display to open the window on; the command line works without one: tavrel --help");
    }
    return startHelperProgram(build_facts::windowProgramName, arguments);
}

int startBookProgram(char* const* arguments)
{
    return startHelperProgram(build_facts::bookProgramName, arguments);
}

int startReadProgram(char* const* arguments)
{
    return startHelperProgram(build_facts::readProgramName, arguments);
}

}  // namespace window_start
