#pragma once
// Keeps SDL and SDL_ttf started for as long as it lives. Both count their starts, so a window,
// an offscreen renderer and the audio may each hold their own session.
#include <cstdint>
#include <memory>
#include <string>

namespace farm {

class SdlSession {
public:
    /// Starts the SDL subsystems in `subsystems` (SDL_INIT_* flags; 0 is enough for software
    /// rendering, which needs no video driver) and SDL_ttf. Null with `*error` set on failure.
    static std::unique_ptr<SdlSession> start(uint32_t subsystems, std::string* error);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    explicit SdlSession(uint32_t subsystems) : subsystems_(subsystems) {}
    uint32_t subsystems_;
};

/// Stops the SDL subsystems in `subsystems`, started by the caller; when no SDL subsystem is
/// left running, SDL's remaining state (its per-thread error text among it) is freed too.
void releaseSdlSubsystems(uint32_t subsystems);

}  // namespace farm
