#pragma once
#include <cstdint>

namespace farm {

/// Game time in seconds. `now` advances by the frame's real duration times `speed`.
struct GameTime {
    double now = 0;          // game seconds since the engine started
    double delta = 0;        // game seconds the current frame covers
    double speed = 1;        // game speed factor (0 pauses game time)
    double unscaledNow = 0;  // real seconds since the engine started
    double unscaledDelta = 0;
    uint64_t frame = 0;      // frames stepped so far
};

}  // namespace farm
