#include "platform/web/BrowserAudio.h"

#include <emscripten.h>

namespace farm {

void setBrowserAudioRunning(bool running) {
    EM_ASM({
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        if ($0 && context.state === "suspended") context.resume();
        else if (!$0 && context.state === "running") context.suspend();
    }, running);
}

}  // namespace farm
