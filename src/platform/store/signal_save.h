#pragma once
// Saving on SIGINT / SIGTERM. The handler only sets a flag (the one thing that is
// async-signal-safe); the progress store sees it at the end of the next frame, flushes,
// and the main loop sees quitSignalled() and leaves normally, which saves again if
// needed. A second signal gets the default action (the handler resets itself), so a
// hung game can still be stopped with a second Ctrl-C.
namespace kr {

void installSignalSave();
// Puts back the handlers that were there before installSignalSave (tests).
void uninstallSignalSave();
bool quitSignalled();
int quitSignalNumber();  // 0 until a signal arrived
void clearQuitSignal();  // tests

}  // namespace kr
