#pragma once
// One run of the game: services, engine, scenes, backend, main loop or script.
#include "app/Options.h"

namespace farm {

/// Returns the process exit status: 0 done, 1 an expectation failed, 2 bad input or data.
int runProgram(const Options& options);

}  // namespace farm
