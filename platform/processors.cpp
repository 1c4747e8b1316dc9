// The affinity mask is asked for at growing sizes, since a machine may have more
// processors than the fixed cpu_set_t holds.
#include "processors.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

namespace platform {

namespace {

struct CpuSetFree {
    void operator()(cpu_set_t* set) const { CPU_FREE(set); }
};

}  // namespace

std::size_t usableProcessors()
{
    constexpr int largestMask = 1 << 16;
    for (int processors = CPU_SETSIZE; processors <= largestMask; processors *= 2) {
        const std::unique_ptr<cpu_set_t, CpuSetFree> set(CPU_ALLOC(processors));
        if (!set) {
            break;
        }
        const std::size_t bytes = CPU_ALLOC_SIZE(processors);
        if (sched_getaffinity(0, bytes, set.get()) == 0) {
            return static_cast<std::size_t>(std::max(CPU_COUNT_S(bytes, set.get()), 1));
        }
        if (errno != EINVAL) {
            break;
        }
    }
    return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace platform
