/*
 * Sorts the command line by argument count into no file, one file or a refusal.
 */
#include "window_arguments.h"

namespace Project1 {

std::optional<WindowArguments> windowArguments(std::span<const char* const> arguments)
{
    if (arguments.empty()) {
        return WindowArguments{};
    }
    // An empty name is refused, since an empty puzzleFile means no file.
    if (arguments.size() == 1 && arguments.front()[0] != '\0') {
        return WindowArguments{arguments.front()};
    }
    return std::nullopt;
}

}  // namespace Project1
