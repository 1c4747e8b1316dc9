// Runs a program as a user's shell would, with given arguments and standard input, and
// collects what it wrote and how it ended.
#pragma once

#include <sys/types.h>

#include <chrono>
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

// A program started with its standard output on a pipe that the test reads while it
// runs, so that a test can see what it prints before it ends, interrupt it or go away
// as a reader such as head does. Standard input is empty. Killed and waited for, if it
// still runs, when the value goes.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t id() const { return child_; }

    // Reads standard output until what was read holds text, or to its end; returns all
    // that was read since the start.
    const std::string& readUntil(std::string_view text);
    const std::string& readToEnd();

    // The reading end goes away: the next write of the program finds no reader.
    void closeOutput();

    void sendSignal(int number) const;

    // Whether the program ends (by the system's own account, before it is waited for)
    // within limit, looked at every 50 ms: a test that expects an end still ends itself
    // when the program goes on.
    bool endsWithin(std::chrono::milliseconds limit) const;

    struct Ended {
        int exitStatus = -1;  // -1 when a signal ended it
        int signal = 0;       // the signal that ended it, 0 when it exited
        std::string err;      // standard error
    };
    // Waits for the program's end.
    Ended wait();

private:
    pid_t child_ = 0;
    int out_ = -1;
    int err_ = -1;
    bool waited_ = false;
    std::string read_;
};

}  // namespace cli_test
