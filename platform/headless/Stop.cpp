#include "platform/headless/Stop.hpp"

#include <signal.h>

#include <csignal>
#include <cstdlib>

namespace ck::headless {

namespace {

// Set by the handler alone; the frame loop reads it between frames.
volatile std::sig_atomic_t caught = 0;
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGXFSZ};
struct sigaction before[3];

void noteStop(int signal) { caught = signal; }

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write blocked on a pipe nobody reads gives up, and the run ends.
    action.sa_flags = 0;
    for (int i = 0; i < 3; ++i) {
        if (kStopSignals[i] == SIGXFSZ) action.sa_handler = SIG_IGN;
        ::sigaction(kStopSignals[i], &action, &before[i]);
    }
}

void releaseStopSignals() {
    for (int i = 0; i < 3; ++i) ::sigaction(kStopSignals[i], &before[i], nullptr);
}

int stopSignal() { return caught; }

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace ck::headless
