#include "platform/store/signal_save.h"

#include <csignal>

namespace kr {
namespace {
// Process-wide by nature: a signal handler has nowhere else to put its news.
volatile std::sig_atomic_t gSignal = 0;
struct sigaction gPreviousInt, gPreviousTerm;
bool gInstalled = false;

extern "C" void onQuitSignal(int sig) { gSignal = sig; }
}  // namespace

void installSignalSave() {
    if (gInstalled) return;
    struct sigaction sa = {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;  // interrupted system calls fail with EINTR, waking a blocked loop
    sigaction(SIGINT, &sa, &gPreviousInt);
    sigaction(SIGTERM, &sa, &gPreviousTerm);
    gInstalled = true;
}

void uninstallSignalSave() {
    if (!gInstalled) return;
    sigaction(SIGINT, &gPreviousInt, nullptr);
    sigaction(SIGTERM, &gPreviousTerm, nullptr);
    gInstalled = false;
}

bool quitSignalled() { return gSignal != 0; }
int quitSignalNumber() { return gSignal; }
void clearQuitSignal() { gSignal = 0; }

}  // namespace kr
