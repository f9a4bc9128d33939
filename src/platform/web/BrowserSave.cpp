/*
 * Copies the in-memory files to IndexedDB, one run at a time; requests made during a run share one
 * follow-up.
 */
#include "platform/web/BrowserSave.h"

#include <emscripten.h>

namespace farm {

namespace {

EM_JS(void, syncSaveToIndexedDb, (), {
    const s = Module.farmSaveSync || (Module.farmSaveSync = {busy: false, again: false});
    const run = () => {
        s.busy = true;
        FS.syncfs(false, (error) => {
            s.busy = false;
            if (error) console.error("isofarm: the save could not be copied to the browser's storage:", error);
            if (s.again) {
                // Cleared before the run, so a request during it can ask for another.
                // Module.farmSaved waits for the last run.
                s.again = false;
                run();
            } else if (Module.farmSaved) {
                Module.farmSaved(!error);
            }
        });
    };
    if (s.busy) s.again = true;
    else run();
});

}  // namespace

void persistBrowserSave() { syncSaveToIndexedDb(); }

}  // namespace farm
