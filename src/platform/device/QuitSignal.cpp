#include "platform/device/QuitSignal.h"

#include <csignal>

namespace farm {

namespace {

volatile std::sig_atomic_t quitSignal = 0;  // the first signal's number

void setAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted reads (a script on stdin) resume; the flag is seen at the next frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Only async-signal-safe calls here: a store of the flag and sigaction.
extern "C" void onQuitSignal(int signal) {
    quitSignal = signal;
    setAction(SIG_DFL);
}

}  // namespace

void installQuitSignalHandlers() { setAction(onQuitSignal); }

bool quitSignalled() { return quitSignal != 0; }

int quitSignalNumber() { return quitSignal; }

}  // namespace farm
