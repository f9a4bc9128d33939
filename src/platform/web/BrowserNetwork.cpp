/*
 * Turns the browser's navigator.onLine flag into a bool.
 */
#include "platform/web/BrowserNetwork.h"

#include <emscripten.h>

namespace farm {

bool BrowserNetwork::reachable() const { return EM_ASM_INT(return navigator.onLine ? 1 : 0;) != 0; }

}  // namespace farm
