#pragma once
// Turning the game's SVG art into pixels, and checking at load that all of it can be drawn.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/SpriteCatalog.h"
#include "platform/sdl/SdlHandles.h"

namespace farm {

/// Rasterises `file` to `width` × `height` pixels (the art keeps its aspect ratio, so ask for
/// its natural proportions). Null with "<file>: <reason>" in `*error` when the file cannot be
/// read or parsed, or draws nothing at all (a truncated or empty drawing).
SurfacePtr rasteriseSvg(const std::filesystem::path& file, int width, int height,
                        std::string* error);

struct RasterRequest {
    std::filesystem::path file;
    int width = 0, height = 0;
    SurfacePtr surface;  // the result; null on failure, with `error` set
    std::string error;
};

class RasterDiskCache;

/// Rasterises every request, spread over the machine's cores, through `cache` when given.
/// `done(i)` runs on the calling thread as each request finishes, so the caller can turn it
/// into a texture and free its pixels while the rest are still being made.
void rasteriseAll(std::vector<RasterRequest>& requests, RasterDiskCache* cache = nullptr,
                  const std::function<void(size_t)>& done = {});

/// Rasterises one sprite small enough to be quick and checks that its file is not cut short;
/// false with the file named in `*error`.
bool checkSpriteArt(const SpriteInfo& sprite, std::string* error);

/// The load-time check of all art: every sprite of the catalogue must draw. False with one
/// line per failing file in `*error` (sorted by sprite name); the caller exits with status 2.
bool checkArt(const SpriteCatalog& catalog, std::string* error);

}  // namespace farm
