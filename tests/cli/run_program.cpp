// The three streams are memory files, so neither side can block on a full pipe and
// the input may be as long as a test wants.
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

extern char** environ;

namespace cli_test {

namespace {

int memoryFile(std::string_view content)
{
    const int file = memfd_create("cli_test", MFD_CLOEXEC);
    if (file < 0 || write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        lseek(file, 0, SEEK_SET) != 0) {
        throw std::runtime_error("cannot make a memory file");
    }
    return file;
}

std::string contentOf(int file)
{
    std::string content;
    std::array<char, 4096> chunk{};
    lseek(file, 0, SEEK_SET);
    for (ssize_t got = 0; (got = read(file, chunk.data(), chunk.size())) > 0;) {
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(file);
    return content;
}

}  // namespace

Finished runProgram(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                    const std::optional<std::string>& outputFile)
{
    const int in = memoryFile(input);
    const int out = outputFile ? open(outputFile->c_str(), O_WRONLY | O_CLOEXEC) : memoryFile({});
    const int err = memoryFile({});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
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

}  // namespace cli_test
