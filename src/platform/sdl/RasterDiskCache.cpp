#include "platform/sdl/RasterDiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SvgRaster.h"

namespace farm {

namespace {

constexpr char kMagic[8] = {'I', 'F', 'A', 'R', 'T', 'P', 'X', '2'};
/// A packed entry: the same header, then the pixels as PNG bands in place of the raw words.
constexpr char kPackedMagic[8] = {'I', 'F', 'A', 'R', 'T', 'P', 'Z', '1'};
constexpr const char* kPackedExtension = ".pxz";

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

uint64_t hashPixels(const SDL_Surface& s) {
    uint64_t h = kHashSeed;
    for (int y = 0; y < s.h; ++y)
        h = hashBytes(static_cast<const char*>(s.pixels) + size_t(y) * size_t(s.pitch), size_t(s.w) * 4, h);
    return h;
}

/// Rows per band of a packed entry: each band is a PNG of its own, decoded in turn into the
/// whole picture, so decoding never holds a second copy of a big picture.
constexpr int kBandRows = 64;

/// The pixels of a packed entry whose header `h` was read from `in`, in the header's format;
/// null when they do not decode to exactly what the header says. After the header come the
/// bands, top first, each its PNG's length (32 bits) then the PNG.
SurfacePtr readPacked(std::ifstream& in, const Header& h) {
    SurfacePtr s = mappedSurface(h.width, h.height, h.format);
    if (!s) return nullptr;
    std::string png;
    for (int top = 0; top < h.height; top += kBandRows) {
        const int rows = std::min(kBandRows, h.height - top);
        uint32_t length = 0;
        if (!in.read(reinterpret_cast<char*>(&length), sizeof length) || length == 0 || length > (1u << 30))
            return nullptr;
        png.resize(length);
        if (!in.read(png.data(), std::streamsize(length))) return nullptr;  // cut short
        SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
        SurfacePtr band(rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr);
        if (!band || band->w != h.width || band->h != rows ||
            SDL_ConvertPixels(h.width, rows, band->format->format, band->pixels, band->pitch, h.format,
                              static_cast<char*>(s->pixels) + size_t(top) * size_t(s->pitch), s->pitch) != 0)
            return nullptr;
    }
    if (in.peek() != std::ifstream::traits_type::eof() || hashPixels(*s) != h.pixelHash) return nullptr;
    return s;
}

/// Hands SDL's writer a growing string.
SDL_RWops* stringWriter(std::string* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* self) { return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) {
        // The PNG writer only streams forward; asking where it is is all it seeks for.
        return whence == RW_SEEK_CUR ? Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size())
                                     : Sint64(-1);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t(0); };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t n) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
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
    // The build ships its entries packed; a folder of raw ones serves as well.
    if (!shipped_.empty()) {
        if (SurfacePtr s = loadEntry(std::filesystem::path(shipped_ / name).replace_extension(kPackedExtension),
                                     hash, width, height))
            return s;
        if (SurfacePtr s = loadEntry(shipped_ / name, hash, width, height)) return s;
    }
    return dir_.empty() ? nullptr : loadEntry(dir_ / name, hash, width, height);
}

SurfacePtr RasterDiskCache::loadEntry(const std::filesystem::path& file, uint64_t hash, int width,
                                      int height) {
    std::ifstream in(file, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    const bool packed = std::memcmp(h.magic, kPackedMagic, sizeof kPackedMagic) == 0;
    if ((!packed && std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) || h.contentHash != hash ||
        h.width != width || h.height != height || SDL_BYTESPERPIXEL(h.format) != 4)
        return nullptr;
    if (packed) return readPacked(in, h);
    SurfacePtr s = mappedSurface(width, height, h.format);
    if (!s) return nullptr;
    const size_t row = size_t(width) * 4;
    auto* pixels = static_cast<char*>(s->pixels);
    for (int y = 0; y < height; ++y)
        if (!in.read(pixels + size_t(y) * size_t(s->pitch), std::streamsize(row))) return nullptr;  // cut short
    if (in.peek() != std::ifstream::traits_type::eof() || hashPixels(*s) != h.pixelHash) return nullptr;
    return s;
}

bool RasterDiskCache::pack(const std::filesystem::path& entry, const std::filesystem::path& dir,
                           std::string* error) {
    std::ifstream in(entry, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
        *error = entry.string() + ": not an art cache entry";
        return false;
    }
    // Read back through the ordinary check, so only sound pixels are packed.
    SurfacePtr s = loadEntry(entry, h.contentHash, h.width, h.height);
    if (!s) {
        *error = entry.string() + ": damaged or cut short";
        return false;
    }
    std::string bands;
    for (int top = 0; top < s->h; top += kBandRows) {
        const int rows = std::min(kBandRows, s->h - top);
        SurfacePtr band(SDL_CreateRGBSurfaceWithFormatFrom(static_cast<char*>(s->pixels) + size_t(top) * size_t(s->pitch),
                                                           s->w, rows, 32, s->pitch, s->format->format));
        std::string png;
        if (!band || IMG_SavePNG_RW(band.get(), stringWriter(&png), 1) != 0 || png.empty()) {
            *error = entry.string() + ": cannot pack: " + IMG_GetError();
            return false;
        }
        const auto length = uint32_t(png.size());
        bands.append(reinterpret_cast<const char*>(&length), sizeof length);
        bands += png;
    }
    std::memcpy(h.magic, kPackedMagic, sizeof kPackedMagic);
    const std::filesystem::path out = std::filesystem::path(dir / entry.filename()).replace_extension(kPackedExtension);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(&h), sizeof h);
    file.write(bands.data(), std::streamsize(bands.size()));
    if (!file.flush()) {
        *error = out.string() + ": cannot write";
        return false;
    }
    return true;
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
    h.pixelHash = hashPixels(surface);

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
