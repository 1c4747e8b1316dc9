// The texts of --help and --version.
#pragma once

#include <string>

namespace help_text {

// The usage of every command, their options, the text form of a puzzle and the exit
// statuses, ended by a line end.
std::string usageText();

// "tavrel " and the version, then a line end.
std::string versionText();

}  // namespace help_text
