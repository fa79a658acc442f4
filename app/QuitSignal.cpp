/*
 * Records a quit signal in a flag, the only work done in the handler, for polling between frames.
 */
#include "app/QuitSignal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_quit = 0;
extern "C" void OnQuitSignal(int) {
    g_quit = 1;
}
}  // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalled() {
    return g_quit != 0;
}
