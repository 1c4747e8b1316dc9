// Runs a program as a user's shell would, with given arguments and standard input, and
// collects what it wrote and how it ended.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli_test {

struct Finished {
    int exitStatus = -1;  // -1 when the program did not exit by itself (a signal)
    std::string out;      // standard output
    std::string err;      // standard error
};

// Runs program (looked up on PATH when it has no '/') with arguments (after argument 0,
// which is program itself) and input as its whole standard input. Standard output goes
// to outputFile when one is named (for a file that refuses writes, such as /dev/full),
// and is then not collected.
Finished runProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string_view input = {}, const std::optional<std::string>& outputFile = std::nullopt);

}  // namespace cli_test
