// What the window program takes from its command line once Qt has taken its own
// options: nothing, or the one puzzle file to open (a file manager's "tavrel %f").
#pragma once

#include <optional>
#include <span>
#include <string>

namespace Project1 {

struct WindowArguments {
    std::string puzzleFile;  // empty: the window starts as always
};

// arguments is argv less the program's name. nullopt for anything else than none or
// one non-empty argument.
std::optional<WindowArguments> windowArguments(std::span<const char* const> arguments);

inline constexpr const char* windowUsage = "usage: tavrel [FILE]\n";

}  // namespace Project1
