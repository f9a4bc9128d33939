#pragma once
// Owning handles for SDL objects, so every early return frees what it made.
#include <memory>
#include <string>

#include <SDL.h>

namespace farm {

/// Frees a surface, with its pixels when they are mapped (mappedSurface).
void freeSurface(SDL_Surface* s);

struct SdlDeleter {
    void operator()(SDL_Surface* s) const { freeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

/// A 32-bit surface whose pixels are mapped from the system rather than taken from the heap,
/// and handed straight back when it is freed. For big pictures that live only until they become
/// a texture: a freed heap block of that size may stay in the process (in the heap of the
/// thread that made it), so a start would hold its biggest art twice over. Null on failure.
SurfacePtr mappedSurface(int width, int height, Uint32 format);

/// SDL's last error text, for messages of the form "what failed: why".
inline std::string sdlError() { return SDL_GetError(); }

}  // namespace farm
