// What a command reads: the file named on its command line, or standard input. Every
// command that reads its input reads it here, so that none can be made to read without
// end: a read stops one byte past maxInputBytes, far above the largest puzzle text, and
// answers "too large" however long the input goes on (/dev/zero, a sparse file).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace command_input {

inline constexpr std::size_t maxInputBytes = std::size_t{1} << 20;  // 1 MiB
inline constexpr std::string_view standardInput = "-";

// Every byte of file ("-" = standard input), or nullopt with problem set to a few
// words: "too large (more than 1 MiB)" (or maxBytes's MiB) or "cannot be read: " and
// the system's words.
std::optional<std::string> readInput(const std::string& file, std::string& problem,
                                     std::size_t maxBytes = maxInputBytes);

// The file as a message names it: "standard input" for "-", any other name quoted.
std::string inputName(const std::string& file);

}  // namespace command_input
