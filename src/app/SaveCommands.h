#pragma once
// --export-save and --import-save: the save copied out of the game or back in, no game run.
#include "app/Options.h"

namespace farm {

/// Runs the command `o` gives; the exit status: 0 done, 2 refused or failed (why on stderr).
int runSaveCommand(const Options& o);

}  // namespace farm
