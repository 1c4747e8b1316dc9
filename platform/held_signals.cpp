/*
 * Adds four signals to the calling thread's blocked set and later restores the exact mask saved
 * before, so an inner holder releases nothing early.
 */
#include "held_signals.h"

#include <pthread.h>

#include <initializer_list>

namespace platform {

InterruptsHeld::InterruptsHeld()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int interrupt : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&interrupts, interrupt);
    }
    pthread_sigmask(SIG_BLOCK, &interrupts, &before_);
}

InterruptsHeld::~InterruptsHeld()
{
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace platform
