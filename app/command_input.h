// Where a command reads its puzzle: a file named on the command line, or standard
// input for "-".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace command_input {

inline constexpr std::string_view standardInput = "-";

// The whole content of file ("-" = standard input), or nothing with error set.
std::optional<std::string> readInput(const std::string& file, std::string& error);

// The file as a message names it: "standard input" for "-".
std::string inputName(const std::string& file);

}  // namespace command_input
