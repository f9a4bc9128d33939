#pragma once
// Quitting on SIGTERM or SIGINT. The handler only raises a flag: every loop that runs frames
// polls quitSignalled() each frame, then the program flushes the store and exits normally.
// Nothing that takes locks or allocates (SQLite, the log) may run inside a signal handler.
namespace farm {

/// Installs the handlers. A second signal of either kind, after the first, ends the process
/// at once (the default action), so a stuck program can still be interrupted.
void installQuitSignalHandlers();

/// True once SIGTERM or SIGINT has arrived since installation.
bool quitSignalled();
/// The number of that first signal, 0 before it.
int quitSignalNumber();

}  // namespace farm
