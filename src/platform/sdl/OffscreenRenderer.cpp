/*
 * Builds a software renderer over an ARGB surface in memory and reads single pixels back from it.
 * Creation goes from session to surface to SDL renderer to SdlRenderer, and the first failure
 * returns null while the half-built object releases what it holds. Reading a pixel goes straight
 * to the surface's memory, without asking the renderer.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <algorithm>

namespace farm {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height,
                                                             const SpriteCatalog& catalog, Log& log,
                                                             const RendererOptions& options,
                                                             std::string* error) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->session_ = SdlSession::start(0, error);
    if (!r->session_) return nullptr;
    // A size of zero or less becomes 1, so 0 × 600 gives a 1 × 600 target.
    r->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (r->surface_) r->sdl_.reset(SDL_CreateSoftwareRenderer(r->surface_.get()));
    // Catches a failed surface too, since `sdl_` then stays null.
    if (!r->sdl_) {
        *error = "cannot make an offscreen renderer: " + sdlError();
        return nullptr;
    }
    // A new SDL renderer draws its fills and lines unblended, so translucent ones would overwrite
    // what is below.
    SDL_SetRenderDrawBlendMode(r->sdl_.get(), SDL_BLENDMODE_BLEND);
    r->renderer_ = SdlRenderer::create(r->sdl_.get(), catalog, log, options, error);
    if (!r->renderer_) return nullptr;
    return r;
}

Color OffscreenRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 1};
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color::rgba8(r, g, b, a);
}

}  // namespace farm
