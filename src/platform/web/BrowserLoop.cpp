#include "platform/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace farm {

namespace {

// Beyond this wait the loop stops asking for animation frames and sets a timer instead.
constexpr double kSleepAbove = 0.05;

struct LoopState {
    BrowserLoop loop;
    bool paused = false;
    long timer = 0;  // the pending wake-up, if any
    bool shown = false;
};
LoopState* state = nullptr;

void resume() {
    if (!state->paused) return;
    state->paused = false;
    if (state->timer) emscripten_clear_timeout(state->timer);
    state->timer = 0;
    emscripten_resume_main_loop();
}

void onTimer(void*) {
    state->timer = 0;
    resume();
}

// Every SDL event (a touch, a key, a resize, the page hidden) passes here as it is queued.
int onEvent(void*, SDL_Event*) {
    resume();
    return 0;
}

const char* onUnload(int, const void*, void*) {
    state->loop.flush();
    return nullptr;  // no "leave this page?" question
}

void tick() {
    const std::optional<double> due = state->loop.frame();
    if (!state->shown) {
        state->shown = true;
        EM_ASM(if (Module.farmFirstFrame) Module.farmFirstFrame(););
    }
    if (!due) {
        emscripten_cancel_main_loop();
        state->loop.flush();
        EM_ASM(if (Module.farmQuit) Module.farmQuit(););
        return;
    }
    if (*due > kSleepAbove) {
        state->paused = true;
        emscripten_pause_main_loop();
        // Nothing timed (an infinite wait) sleeps until input; a browser runs a timer of more
        // than 2^31 ms, or of infinity, at once.
        if (std::isfinite(*due)) state->timer = emscripten_set_timeout(onTimer, std::min(*due, 1e6) * 1000, nullptr);
    }
}

}  // namespace

void runBrowserLoop(BrowserLoop loop) {
    state = new LoopState{std::move(loop)};  // lives as long as the page
    SDL_AddEventWatch(onEvent, nullptr);
    emscripten_set_beforeunload_callback(nullptr, onUnload);
    emscripten_set_main_loop(tick, 0, 0);  // at the browser's animation frames, from now on
}

}  // namespace farm

// The page's way into the automation contract: runs the script text between two frames and
// returns its exit status (stdout and stderr go to Module.print and Module.printErr).
extern "C" EMSCRIPTEN_KEEPALIVE int farm_run_script(const char* text) {
    if (!farm::state) return 2;
    const int status = farm::state->loop.script(text);
    farm::resume();  // what the script changed is drawn by free play
    return status;
}
