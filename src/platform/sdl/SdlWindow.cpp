#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/device/Log.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

/// Whether the window's back buffer keeps its pixels through a present, so that a frame may
/// repaint only what changed straight into it instead of copying a whole kept picture over
/// (which costs a GPU-less machine more than a redraw of everything that moved). Mesa's
/// software rasterisers on X11 copy the back buffer to the window at each swap and keep it;
/// GPU drivers swap buffers, whose content is then undefined. Asked of those only, and checked:
/// two presents of different colours must each still be there after presenting.
bool backBufferKept(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        !video || std::string_view(video) != "x11")
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name || !(std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"))) return false;
    for (Uint8 shade : {1, 2}) {
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        Uint32 pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0 ||
            pixel != (0xff000000u | Uint32(shade) * 0x010101u))
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, const SpriteCatalog& catalog,
                                           Log& log, const RendererOptions& rendererOptions,
                                           std::string* error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->session_ = SdlSession::start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
    if (!w->session_) return nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!w->window_) {
        *error = "cannot open a window: " + sdlError();
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->sdlRenderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    w->accelerated_ = w->sdlRenderer_ != nullptr;
    if (!w->sdlRenderer_) {
        log.info("render", "no accelerated renderer (" + sdlError() + "); drawing in software");
        w->sdlRenderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
    }
    if (!w->sdlRenderer_) {
        *error = "cannot make a renderer for the window: " + sdlError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->sdlRenderer_.get(), SDL_BLENDMODE_BLEND);
    w->renderer_ = SdlRenderer::create(w->sdlRenderer_.get(), catalog, log, rendererOptions, error);
    if (!w->renderer_) return nullptr;
    w->renderer_->art().setAsync(true);
    w->renderer_->setOutputKept(backBufferKept(w->sdlRenderer_.get()));
    return w;
}

SdlWindow::~SdlWindow() = default;

Vec2 SdlWindow::size() const {
    const SDL_Point p = renderer_->outputSize();
    return {float(p.x), float(p.y)};
}

float SdlWindow::pixelsPerPoint() const {
    int points = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &points, &height);
    return points > 0 ? size().x / float(points) : 1.0f;
}

bool SdlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

WindowEvents SdlWindow::pumpEvents(Engine& engine) {
    if (inputOf_ != &engine.input()) {
        input_ = std::make_unique<SdlInput>(engine.input());
        inputOf_ = &engine.input();
    }
    WindowEvents out;
    const Vec2 screen = size();
    SDL_Event e;
    auto next = [&] {
        if (!waited_) return SDL_PollEvent(&e) != 0;
        e = *std::exchange(waited_, std::nullopt);
        return true;
    };
    while (next()) {
        switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: out.focusLost = true; break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: out.redraw = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.redraw = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) setFullscreen(!fullscreen());
            break;
        default: break;
        }
        input_->handle(e, screen, pixelsPerPoint());
    }
    // The size is read after the events, whichever of them changed it (a resize, F11).
    const Vec2 now = size();
    if (now != reportedSize_) {
        out.resized = reportedSize_ != Vec2{};
        out.redraw = true;
        reportedSize_ = now;
        engine.ui().setScreenSize(now);
    }
    // Art the last frame showed at a stand-in size makes that frame out of date.
    if (renderer_->art().takeFinished()) out.redraw = true;
    // Whatever made the screen out of date may have left the kept picture so too.
    if (out.redraw) repaintAll_ = true;
    return out;
}

bool SdlWindow::waitForEvent(double seconds) {
    if (waited_) return true;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(std::ceil(std::clamp(seconds, 0.0, 1e6) * 1000))) == 0) return false;
    waited_ = e;
    return true;
}

void SdlWindow::present(const DrawList& list) {
    // A frame that changed only below a pixel shows what is on screen already.
    if (renderer_->drawChanges(list, std::exchange(repaintAll_, false)))
        SDL_RenderPresent(sdlRenderer_.get());
}

bool SdlWindow::presentAndCapture(const DrawList& list, const std::filesystem::path& file,
                                  std::string* error) {
    // Drawn with every sprite at its exact size, as an offscreen frame of the list would be.
    // Art still on the worker shows at stand-in sizes in the kept picture: repaint all of it.
    const bool standIns = renderer_->art().waiting();
    renderer_->art().setAsync(false);
    renderer_->drawChanges(list, std::exchange(repaintAll_, false) || standIns);
    renderer_->art().setAsync(true);
    // Read before presenting: after a present the back buffer's content is undefined.
    const bool saved = renderer_->savePng(file, error);
    SDL_RenderPresent(sdlRenderer_.get());
    return saved;
}

}  // namespace farm
