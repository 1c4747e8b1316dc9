// The running program's own file and the replacement of this process by another
// program, over plain POSIX calls: the command line's front uses them to start the
// window program without loading Qt itself.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The absolute path of this process's program file (/proc/self/exe, links resolved),
// or nullopt when the system does not tell it.
std::optional<std::string> runningProgramPath();

// Whether path names a regular file that this user may run.
bool isRunnableFile(const std::string& path);

// Replaces this process by program, run with arguments (a null-ended list, argument 0
// included) and the current environment. Returns only when that fails, with the
// system's words for why.
std::string replaceProcess(const std::string& program, char* const* arguments);

}  // namespace platform
