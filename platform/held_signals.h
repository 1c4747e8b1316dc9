// Interrupts held back while a file is put in place: between the temporary file's
// creation and its rename, an interrupt would leave the temporary file behind, so
// Ctrl+C, SIGTERM, SIGHUP and SIGQUIT wait until the file is in place or given up,
// and then end the process as they would have.
#pragma once

#include <signal.h>

namespace platform {

// Blocks the interrupts for the calling thread while it lives; they arrive when it
// ends. Only the process's one thread should hold them: a signal for the process goes
// to any thread that does not block it.
class InterruptsHeld {
public:
    InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;
    ~InterruptsHeld();

private:
    sigset_t before_;
};

}  // namespace platform
