#include "platform/sdl/RasterDiskCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <SDL.h>

#include "platform/sdl/SvgRaster.h"

namespace farm {

namespace {

constexpr char kMagic[8] = {'I', 'F', 'A', 'R', 'T', 'P', 'X', '2'};

/// What precedes the pixels: width × height 32-bit words of `format`, rows packed.
struct Header {
    char magic[8];
    uint64_t contentHash;  // of the SVG the pixels come from
    int32_t width, height;
    uint32_t format;       // an SDL pixel format, as the SVG loader made it
    uint32_t reserved;     // zero; keeps the pixel hash on an 8-byte boundary
    uint64_t pixelHash;    // of the pixel bytes that follow
};

constexpr uint64_t kHashSeed = 14695981039346656037ull;

/// A 64-bit hash over whole words (then the tail bytes), fast enough that checking a
/// backdrop's pixels costs far less than reading them; `h` carries on an earlier hash.
uint64_t hashBytes(const void* data, size_t n, uint64_t h = kHashSeed) {
    constexpr uint64_t kPrime = 1099511628211ull;
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * kPrime;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
    return h;
}

}  // namespace

std::filesystem::path RasterDiskCache::defaultDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "isofarm" / "art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "isofarm" / "art";
    return {};
}

bool RasterDiskCache::contentHash(const std::filesystem::path& svg, uint64_t* hash) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = hashes_.find(svg.string()); it != hashes_.end()) {
            *hash = it->second;
            return true;
        }
    }
    std::ifstream in(svg, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    *hash = hashBytes(bytes.data(), bytes.size());
    std::lock_guard lock(mutex_);
    hashes_.emplace(svg.string(), *hash);
    return true;
}

std::string RasterDiskCache::entryName(const std::filesystem::path& svg, int width, int height) {
    uint64_t hash = 0;
    if (!contentHash(svg, &hash)) return {};
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(hash),
                  width, height);
    return name;
}

std::filesystem::path RasterDiskCache::entryFile(const std::filesystem::path& svg, int width,
                                                 int height) {
    const std::string name = entryName(svg, width, height);
    return name.empty() ? std::filesystem::path() : dir_ / name;
}

SurfacePtr RasterDiskCache::load(const std::filesystem::path& svg, int width, int height) {
    const std::string name = entryName(svg, width, height);
    if (name.empty()) return nullptr;
    uint64_t hash = 0;
    contentHash(svg, &hash);
    if (!shipped_.empty())
        if (SurfacePtr s = loadEntry(shipped_ / name, hash, width, height)) return s;
    return dir_.empty() ? nullptr : loadEntry(dir_ / name, hash, width, height);
}

SurfacePtr RasterDiskCache::loadEntry(const std::filesystem::path& file, uint64_t hash, int width,
                                      int height) {
    std::ifstream in(file, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.contentHash != hash ||
        h.width != width || h.height != height || SDL_BYTESPERPIXEL(h.format) != 4)
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, h.format));
    if (!s || s->format->BytesPerPixel != 4) return nullptr;
    const size_t row = size_t(width) * 4;
    auto* pixels = static_cast<char*>(s->pixels);
    uint64_t pixelHash = kHashSeed;
    for (int y = 0; y < height; ++y) {
        char* line = pixels + size_t(y) * size_t(s->pitch);
        if (!in.read(line, std::streamsize(row))) return nullptr;  // cut short
        pixelHash = hashBytes(line, row, pixelHash);
    }
    if (in.peek() != std::ifstream::traits_type::eof() || pixelHash != h.pixelHash) return nullptr;
    return s;
}

void RasterDiskCache::store(const std::filesystem::path& svg, const SDL_Surface& surface) {
    if (dir_.empty() || surface.format->BytesPerPixel != 4) return;
    const std::filesystem::path file = entryFile(svg, surface.w, surface.h);
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const size_t row = size_t(surface.w) * 4;
    const auto* pixels = static_cast<const char*>(surface.pixels);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    contentHash(svg, &h.contentHash);
    h.width = surface.w;
    h.height = surface.h;
    h.format = surface.format->format;
    h.pixelHash = kHashSeed;
    for (int y = 0; y < surface.h; ++y)
        h.pixelHash = hashBytes(pixels + size_t(y) * size_t(surface.pitch), row, h.pixelHash);

    // A name of its own per writer, so two runs (or threads) never write one file.
    static std::atomic<unsigned> serial{0};
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (int y = 0; y < surface.h; ++y)
            out.write(pixels + size_t(y) * size_t(surface.pitch), std::streamsize(row));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

SurfacePtr rasteriseArt(RasterDiskCache* cache, const std::filesystem::path& svg, int width,
                        int height, std::string* error) {
    if (!cache) return rasteriseSvg(svg, width, height, error);
    if (SurfacePtr cached = cache->load(svg, width, height)) return cached;
    SurfacePtr fresh = rasteriseSvg(svg, width, height, error);
    if (fresh) cache->store(svg, *fresh);
    return fresh;
}

}  // namespace farm
