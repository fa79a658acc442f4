#pragma once
// SIGINT and SIGTERM ask the host to quit as closing the window does: the game gets OnAppQuit and saves.
void InstallQuitSignals();
bool QuitSignalled();
