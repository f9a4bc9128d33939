#pragma once
// Text textures through SDL_ttf with DejaVu Sans. A texture is kept while its text is drawn and
// dropped after it has gone unused for a while, so a changing label (a countdown) costs one
// rendering per change and stale ones do not pile up; past a byte budget the least recently
// used ones go first, so a long session of changing labels stays within it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <SDL_ttf.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/ArtCoverage.h"
#include "platform/sdl/SdlHandles.h"

namespace farm {

struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class Log;

class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int pad = 0;  // outline pixels around the glyphs on each side
        ArtCoverage coverage;  // where the texture is see-through (between and around glyphs)
        explicit operator bool() const { return texture != nullptr; }
    };

    /// Checks that both font files open; null with "cannot open font <file>: <why>" otherwise.
    static std::unique_ptr<TextCache> create(SDL_Renderer* renderer, const FontFiles& fonts,
                                             Log& log, std::string* error,
                                             size_t budgetBytes = size_t(16) << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of `text` laid out as asked (wrapped at its box width, lines aligned), in
    /// its colours with the colour's alpha left to the caller. Empty for empty text.
    Text get(const TextDraw& text);

    /// The size `text` is drawn at: the largest whole px from its fontPx down to its minFontPx
    /// at which it fits its box, else the smallest (then `fits` is false).
    struct Fit {
        int px = 0;
        bool fits = true;
    };
    Fit fit(const TextDraw& text);

    /// Marks a new frame and drops textures unused for `keepFrames` frames.
    void nextFrame(unsigned keepFrames = 120);

    size_t size() const { return entries_.size(); }
    /// Pixel bytes of the textures kept; over the budget only while the frame uses them all.
    size_t bytes() const { return bytes_; }
    size_t renders() const { return renders_; }

private:
    TextCache(SDL_Renderer* renderer, FontFiles fonts, Log& log, size_t budgetBytes)
        : renderer_(renderer), files_(std::move(fonts)), log_(log), budget_(budgetBytes) {}
    struct FontKey {
        bool bold;
        int px;
        auto operator<=>(const FontKey&) const = default;
    };
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    struct Entry {
        TexturePtr texture;
        Text text;
        unsigned long lastUsed = 0;
    };
    TTF_Font* font(FontKey key, std::string* error);
    SurfacePtr render(const TextDraw& text, int px, int wrap, int pad, std::string* error);
    bool fitsAt(const TextDraw& text, int px, int wrap);
    static size_t bytesOf(const Entry& e) { return size_t(e.text.width) * size_t(e.text.height) * 4; }
    void evictOverBudget();

    SDL_Renderer* renderer_;
    FontFiles files_;
    Log& log_;
    std::map<FontKey, FontPtr> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> reportedOverflow_;
    std::string key_;  // reused so that a lookup of a cached text allocates nothing
    unsigned long frame_ = 0;
    size_t renders_ = 0;
    size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace farm
