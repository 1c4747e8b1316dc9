// /proc/self/exe names the program file even when the program was started through a
// link or by a relative path, which argv[0] does not.
#include "running_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

std::optional<std::string> runningProgramPath()
{
    std::error_code failed;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        return std::nullopt;
    }
    return program.string();
}

bool isRunnableFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string replaceProcess(const std::string& program, char* const* arguments)
{
    ::execv(program.c_str(), arguments);
    return std::strerror(errno);
}

}  // namespace platform
