// The three streams of runProgram are memory files, so neither side can block on a
// full pipe and the input may be as long as a test wants; a RunningProgram writes into
// a pipe, which is how a reader sees output as it comes.
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <thread>

// POSIX leaves this declaration to the program. Passing it to posix_spawnp gives the child the
// environment of the tests.
extern char** environ;

namespace cli_test {

namespace {

// Returns a descriptor that the caller must close. It is close-on-exec, so the child keeps only
// the copies that dup2 puts on its standard streams.
int memoryFile(std::string_view content)
{
    const int file = memfd_create("cli_test", MFD_CLOEXEC);
    // The child shares the file position with this descriptor, so without the seek back to the
    // start it would begin reading at the end and see empty input. Empty content passes too:
    // writing 0 bytes returns 0.
    if (file < 0 || write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        lseek(file, 0, SEEK_SET) != 0) {
        throw std::runtime_error("cannot make a memory file");
    }
    return file;
}

// Closes the descriptor as well, so it can be called once for each file, and only after the child
// has ended, or the content may be incomplete.
std::string contentOf(int file)
{
    std::string content;
    std::array<char, 4096> chunk{};
    // The child's writes moved the shared position to the end, so reading has to start over from
    // 0.
    lseek(file, 0, SEEK_SET);
    for (ssize_t got = 0; (got = read(file, chunk.data(), chunk.size())) > 0;) {
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(file);
    return content;
}

// Starts program with arguments, its three streams on in, out and err.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, int in, int out, int err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order, so out and err must not be descriptors 0 or 1, which
    // earlier steps replace. That holds while the tests have their own standard streams open.
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers are taken only once words is complete: adding a word later could move the
    // strings and leave argv dangling.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // As a user's shell starts it: a signal that whoever started the tests ignores or
    // blocks (a background job ignores Ctrl+C, some harnesses a closed pipe) acts as it
    // does by default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t byDefault;
    sigemptyset(&byDefault);
    for (const int signal : {SIGINT, SIGTERM, SIGPIPE, SIGQUIT, SIGHUP}) {
        sigaddset(&byDefault, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &byDefault);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    // Without these flags posix_spawnp ignores both signal sets filled in above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns its error instead of setting errno. The check comes after the two
    // destroy calls, so they also run when this throws.
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return child;
}

}  // namespace

Finished runProgram(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                    const std::optional<std::string>& outputFile)
{
    const int in = memoryFile(input);
    // There is no O_CREAT, so a named output file must exist already.
    const int out = outputFile ? open(outputFile->c_str(), O_WRONLY | O_CLOEXEC) : memoryFile({});
    const int err = memoryFile({});
    const pid_t child = spawn(program, arguments, in, out, err);
    close(in);
    int status = 0;
    // Waiting comes before collecting, so both files are complete when read. There is no time
    // limit: a program that never ends holds up the test.
    waitpid(child, &status, 0);
    Finished finished;
    finished.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outputFile) {
        close(out);
    } else {
        finished.out = contentOf(out);
    }
    finished.err = contentOf(err);
    return finished;
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps the reading end out of the child. If the child held a copy, closeOutput
    // would not leave the pipe without a reader.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const int in = memoryFile({});
    err_ = memoryFile({});
    child_ = spawn(program, arguments, in, pipeEnds[1], err_);
    close(in);
    // While this process held a writing end, the pipe would never report its end and readToEnd
    // would block for good.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

// A child already waited for is not signalled, since its process id may belong to another process
// by then. Otherwise wait also reaps the child and closes err_.
RunningProgram::~RunningProgram()
{
    if (!waited_) {
        kill(child_, SIGKILL);
        wait();
    }
    closeOutput();
}

// Searches all of read_ after each chunk, so text split over two reads is still found, and text
// that came earlier returns at once without reading. More than text may be held on return. A read
// blocks without limit while the program is silent but running.
const std::string& RunningProgram::readUntil(std::string_view text)
{
    std::array<char, 4096> chunk{};
    while (out_ >= 0 && read_.find(text) == std::string::npos) {
        const ssize_t got = read(out_, chunk.data(), chunk.size());
        if (got <= 0) {
            break;
        }
        read_.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return read_;
}

// The length is given because a plain "\0" would make an empty view, which is found at once.
const std::string& RunningProgram::readToEnd()
{
    // No output holds a NUL byte, so this reads until the end.
    return readUntil(std::string_view("\0", 1));
}

void RunningProgram::closeOutput()
{
    // The -1 makes a second call do nothing and lets readUntil return what it already has.
    if (out_ >= 0) {
        close(out_);
        out_ = -1;
    }
}

// Call this before wait: afterwards the process id may be reused.
void RunningProgram::sendSignal(int number) const
{
    kill(child_, number);
}

// A child that has ended stays a zombie until wait, and its state in /proc is then Z. A limit of 0
// looks once; a limit of 120 ms looks at 0, 50 and 100 ms.
bool RunningProgram::endsWithin(std::chrono::milliseconds limit) const
{
    constexpr std::chrono::milliseconds pause{50};
    for (std::chrono::milliseconds waited{0}; waited <= limit; waited += pause) {
        std::ifstream stat("/proc/" + std::to_string(child_) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The program's name stands in parentheses and may hold some itself, so the last one
        // counts: in "7 (a) b) Z 1" the state is two characters after it. A stat file that is gone
        // gives an empty line, which also counts as ended.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos || line.substr(nameEnd + 2, 1) == "Z") {
            return true;
        }
        std::this_thread::sleep_for(pause);
    }
    return false;
}

// Can be called once, since it reaps the child and closes err_. A program blocked on a full output
// pipe never ends, so read the output or close it first when there may be much of it.
RunningProgram::Ended RunningProgram::wait()
{
    int status = 0;
    waitpid(child_, &status, 0);
    waited_ = true;
    Ended ended;
    ended.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    ended.err = contentOf(err_);
    return ended;
}

}  // namespace cli_test
