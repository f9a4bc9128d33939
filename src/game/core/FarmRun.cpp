#include "game/core/FarmRun.h"

#include <algorithm>
#include <string>

namespace farm {

namespace {
// The runs alive, oldest first; the current one is the last.
std::vector<FarmRun*>& liveRuns() {
    static std::vector<FarmRun*> runs;
    return runs;
}
}  // namespace

FarmRun::FarmRun(Engine& e) : engine(e) { liveRuns().push_back(this); }

FarmRun::~FarmRun() { std::erase(liveRuns(), this); }

FarmRun* FarmRun::current() { return liveRuns().empty() ? nullptr : liveRuns().back(); }

FarmRun& FarmRun::require(const char* what) {
    if (FarmRun* run = current()) return *run;
    throw std::logic_error(std::string(what) +
                           ": no game is running; FarmRun::of(engine) begins the engine's run");
}

}  // namespace farm
