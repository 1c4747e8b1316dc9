// The processors this process may run on, for work spread over threads: a process
// pinned to some of the machine's processors (taskset, a container's CPU set) gains
// nothing from more threads than it has processors, and each thread beyond them only
// delays the others' results.
#pragma once

#include <cstddef>

namespace platform {

// How many processors the process's CPU affinity allows, at least 1; the machine's
// count when the system does not tell.
std::size_t usableProcessors();

}  // namespace platform
