#pragma once
// Sprite textures for one SDL_Renderer, rasterised from SVG at the pixel size the screen
// needs. Scales are rounded up to steps of 10 %, so zooming re-rasterises a sprite only when
// it crosses a step, and textures are kept under a byte budget, least recently used first out.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/SpriteCatalog.h"
#include "platform/sdl/SdlHandles.h"

struct SDL_Renderer;

namespace farm {

class Log;

class ArtCache {
public:
    /// One rasterisation of a sprite. `scale` is texture pixels per natural pixel.
    struct Art {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float scale = 1;
        explicit operator bool() const { return texture != nullptr; }
    };
    /// A catalogue entry with its rasterisations, one per scale step in use.
    struct Sprite {
        const SpriteInfo* info = nullptr;
        bool broken = false;  // its art failed once; it is skipped from then on
        struct Level {
            int step = 0;
            TexturePtr texture;
            Art art;
            unsigned long lastUsed = 0;
        };
        std::vector<Level> levels;
    };

    ArtCache(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
             size_t budgetBytes = size_t(256) << 20);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    /// The sprite named `name`, or null for a name the catalogue lacks (logged once per name).
    Sprite* find(std::string_view name);
    /// The sprite rasterised at `scale` or the next step above it; empty when its art cannot be
    /// drawn (logged once per sprite, which is then skipped for the rest of the run).
    Art texture(Sprite& sprite, float scale);

    /// Marks a new frame: textures used in the current frame are never evicted.
    void nextFrame() { ++frame_; }

    /// `scale` rounded up to the next power of 1.1, so nearby zooms share one rasterisation.
    static float quantiseScale(float scale);

    size_t bytes() const { return bytes_; }
    size_t textureCount() const;
    size_t rasterisations() const { return rasterisations_; }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void evictOverBudget();

    SDL_Renderer* renderer_;
    const SpriteCatalog& catalog_;
    Log& log_;
    size_t budget_;
    int maxSide_;
    size_t bytes_ = 0;
    size_t rasterisations_ = 0;
    unsigned long frame_ = 0;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> unknown_;
};

}  // namespace farm
