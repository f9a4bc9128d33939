#pragma once
// The game's window: an SDL window with a renderer (accelerated, else software), the events
// fed into the engine each frame, and frames presented from draw lists. F11 toggles full
// screen; a resize gives the render model the new screen size, so the canvas rescales.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"

namespace farm {

class Engine;

struct WindowOptions {
    int width = 1280, height = 720;
    std::string title = "isofarm";
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  // for benchmarks and tests that need a real window but no view
    // Drawn at the display's pixel density where the platform scales windows (a web page at
    // its devicePixelRatio); the size above is then in the platform's points.
    bool highDpi = false;
};

/// What happened since the last pump, beyond input.
struct WindowEvents {
    bool quit = false;       // the window was closed: flush the store and end
    bool resized = false;    // the render model already has the new size
    bool focusLost = false;  // the player left the game: flush the store
    bool redraw = false;     // what is on screen was lost or is out of date: draw again
};

class SdlWindow {
public:
    /// Null with the reason in `*error` (no display, a font that does not open).
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, const SpriteCatalog& catalog,
                                           Log& log, const RendererOptions& rendererOptions,
                                           std::string* error);
    ~SdlWindow();

    /// Feeds the pending events to the engine's input and its screen size. Call once a frame,
    /// before Engine::step.
    WindowEvents pumpEvents(Engine& engine);
    /// Sleeps until an event arrives or `seconds` pass; true when an event came (it is left
    /// for pumpEvents).
    bool waitForEvent(double seconds);
    /// Whether art is still being made at the size the screen wants, so a later frame will
    /// look sharper than the one shown.
    bool artWaiting() const { return renderer_->art().waiting(); }
    /// Draws the frame and shows it (unless it lands on the pixels shown already). Big art new at this size shows its nearest finished size
    /// for a few frames while a worker rasterises it.
    void present(const DrawList& list);
    /// Draws the frame with all art at its exact size, writes it to `file` as it is on
    /// screen, and shows it.
    bool presentAndCapture(const DrawList& list, const std::filesystem::path& file, std::string* error);

    void setFullscreen(bool on);
    bool fullscreen() const;
    /// The drawable size in pixels.
    Vec2 size() const;
    /// Drawable pixels per window point: 1 on most desktops, the pixel ratio of a HiDPI page.
    float pixelsPerPoint() const;
    /// Whether the renderer runs on the GPU (false: SDL's software renderer).
    bool accelerated() const { return accelerated_; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* sdl() const { return window_.get(); }

private:
    SdlWindow() = default;
    // Declared in build order: textures go before their renderer, it before its window.
    std::unique_ptr<SdlSession> session_;
    WindowPtr window_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    Input* inputOf_ = nullptr;  // the engine input that input_ feeds
    std::optional<SDL_Event> waited_;  // taken by waitForEvent, handled by the next pump
    Vec2 reportedSize_;
    bool repaintAll_ = false;  // the kept picture is out of date even where the frame is equal
    bool accelerated_ = false;
};

}  // namespace farm
