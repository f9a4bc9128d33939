/*
 * Makes surfaces over anonymous memory mappings and frees both these and ordinary ones through one
 * function. A tag in the surface's userdata tells the two apart, so it must stay untouched for the
 * surface's whole life.
 */
#include "platform/sdl/SdlHandles.h"

#include <sys/mman.h>

namespace farm {

namespace {

/// Marks a surface whose pixels mappedSurface mapped; its address is the tag.
char mappedTag;

}  // namespace

void freeSurface(SDL_Surface* s) {
    if (!s) return;
    if (s->userdata != &mappedTag) {
        SDL_FreeSurface(s);
        return;
    }
    // Address and size are read first, as SDL_FreeSurface destroys the struct. It leaves the
    // pixels alone because they were supplied by the caller.
    void* pixels = s->pixels;
    const size_t bytes = size_t(s->h) * size_t(s->pitch);
    SDL_FreeSurface(s);
    munmap(pixels, bytes);
}

SurfacePtr mappedSurface(int width, int height, Uint32 format) {
    if (width <= 0 || height <= 0 || SDL_BYTESPERPIXEL(format) != 4) return nullptr;
    const int pitch = width * 4;
    const size_t bytes = size_t(height) * size_t(pitch);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format));
    if (!s) {
        munmap(pixels, bytes);
        return nullptr;
    }
    s->userdata = &mappedTag;
    return s;
}

}  // namespace farm
