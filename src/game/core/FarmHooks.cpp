#include "game/core/FarmHooks.h"

namespace farm {

FarmHooks& farmHooks() {
    static FarmHooks hooks;
    return hooks;
}

}  // namespace farm
