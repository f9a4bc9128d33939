#pragma once
// Rasterised art kept on disk between runs, so a start draws its first frame from files
// instead of parsing every SVG again. An entry is keyed by the SVG's content hash and the
// pixel size: a changed drawing misses and is rasterised again. Entries carry a checksum of
// their pixels; one that is damaged, cut short or not ours is ignored and rewritten, never
// trusted. Writes go to a temporary file renamed into place, so runs side by side never read
// half an entry. Every failure to read or write only costs a rasterisation.
//
// Beside its own folder a cache may read a shipped one, filled when the program was built
// with the art at the window sizes most starts need, so even a first start rarely parses an
// SVG. The shipped folder is only read; a missing, stale or damaged entry there is passed
// over for the own folder, then a rasterisation kept in the own folder. Shipped entries are
// packed (the pixels as a PNG, a tenth of the size or less, decoded at start); the own
// folder keeps raw pixels, the quickest to read back.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace farm {

class RasterDiskCache {
public:
    /// Entries live in `dir`, made when the first one is written; `shipped`, when given, is
    /// looked in first and never written.
    explicit RasterDiskCache(std::filesystem::path dir, std::filesystem::path shipped = {})
        : dir_(std::move(dir)), shipped_(std::move(shipped)) {}

    /// `$XDG_CACHE_HOME/isofarm/art`, else `~/.cache/isofarm/art`; empty without either.
    static std::filesystem::path defaultDir();

    /// The cached pixels of `svg` at `width` × `height`, or null when there is no sound entry.
    SurfacePtr load(const std::filesystem::path& svg, int width, int height);
    /// Keeps `surface` (32-bit pixels of `svg` at its size) for later runs.
    void store(const std::filesystem::path& svg, const SDL_Surface& surface);

    /// The entry's file in the own folder: what tests damage to see it ignored.
    std::filesystem::path entryFile(const std::filesystem::path& svg, int width, int height);
    /// The entry's name, the same in the own and the shipped folder; empty when `svg` cannot
    /// be read.
    std::string entryName(const std::filesystem::path& svg, int width, int height);

    /// Writes the raw entry `entry` packed into `dir`, under its name with ".pxz"; false with
    /// the file and the reason in `*error` when it is not a sound entry or cannot be written.
    static bool pack(const std::filesystem::path& entry, const std::filesystem::path& dir,
                     std::string* error);

private:
    /// The pixels in `file` when it is a sound entry of the drawing hashed `hash` at that size.
    static SurfacePtr loadEntry(const std::filesystem::path& file, uint64_t hash, int width, int height);
    /// The hash of the file's bytes, read once per run; false when it cannot be read.
    bool contentHash(const std::filesystem::path& svg, uint64_t* hash);

    std::filesystem::path dir_;
    std::filesystem::path shipped_;
    std::mutex mutex_;  // guards hashes_
    std::unordered_map<std::string, uint64_t> hashes_;
};

/// Rasterises `svg` as rasteriseSvg does, through `cache` when there is one: its entry when
/// sound, else a fresh rasterisation that is then stored. Thread-safe.
SurfacePtr rasteriseArt(RasterDiskCache* cache, const std::filesystem::path& svg, int width,
                        int height, std::string* error);

}  // namespace farm
