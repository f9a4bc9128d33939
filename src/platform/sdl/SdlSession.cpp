/*
 * Starts SDL and then SDL_ttf for a session object, and stops them in the reverse order when that
 * object is destroyed.
 */
#include "platform/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace farm {

std::unique_ptr<SdlSession> SdlSession::start(uint32_t subsystems, std::string* error) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        // No session exists yet whose destructor would do this. The error text is copied first,
        // because the release may shut SDL down.
        releaseSdlSubsystems(subsystems);
        return nullptr;
    }
    return std::unique_ptr<SdlSession>(new SdlSession(subsystems));
}

SdlSession::~SdlSession() {
    TTF_Quit();
    releaseSdlSubsystems(subsystems_);
}

void releaseSdlSubsystems(uint32_t subsystems) {
    SDL_QuitSubSystem(subsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace farm
