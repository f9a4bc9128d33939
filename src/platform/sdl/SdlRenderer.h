#pragma once
// Draws a DrawList on any SDL_Renderer: the window's (accelerated, or software when there is
// no GPU) and the offscreen one behind headless screenshots, so both show the same frame.
// Owns the art and text caches of that renderer.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/TextCache.h"

namespace farm {

class Log;

struct RendererOptions {
    FontFiles fonts;
    size_t artBudgetBytes = size_t(256) << 20;  // sprite textures kept, in bytes
    unsigned textKeepFrames = 120;              // frames an unused text texture survives
    size_t textBudgetBytes = size_t(16) << 20;  // text textures kept, in bytes
    std::filesystem::path artDiskCache;         // where rasterised art is kept between runs; empty: nowhere
};

class SdlRenderer {
public:
    /// Null with the reason in `*error` (a font that does not open names its file). The
    /// renderer and the catalogue must outlive the result.
    static std::unique_ptr<SdlRenderer> create(SDL_Renderer* renderer, const SpriteCatalog& catalog,
                                               Log& log, const RendererOptions& options,
                                               std::string* error);

    /// Clears to the list's colour and draws its commands back to front. Does not present.
    /// Sprites whose art is missing or broken are skipped (logged once), never fatal; a sprite
    /// without a name is a plain rectangle of its colour.
    void draw(const DrawList& list);

    /// Writes what the render target holds now (call before presenting) as an opaque PNG.
    bool savePng(const std::filesystem::path& file, std::string* error) const;

    /// The render target's size in pixels, the screen size the draw list is built for.
    SDL_Point outputSize() const;

    SDL_Renderer* sdl() const { return renderer_; }
    ArtCache& art() { return *art_; }
    TextCache& text() { return *text_; }

private:
    SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
                const RendererOptions& options);
    void setClip(const std::optional<Rect>& clip);
    static bool visible(const SpriteDraw& d);
    /// Texture pixels per natural pixel that the sprite needs to look sharp where it lands.
    static float rasterScale(const SpriteDraw& d, const SpriteInfo& info);
    void drawSprite(const SpriteDraw& sprite, std::pair<ArtCache::Sprite*, float> resolved);
    void drawText(const TextDraw& text);
    void drawCropped(const SpriteDraw& d, const ArtCache::Art& art);
    void drawSliced(const SpriteDraw& d, const SpriteInfo& info, const ArtCache::Art& art);
    /// `art` without a texture draws a plain rectangle of the colour.
    void drawRadial(const SpriteDraw& d, const ArtCache::Art& art);
    void drawQuad(const SpriteDraw& d, const SDL_FRect& rect, SDL_Color color);
    void flushGeometry(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    RendererOptions options_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<TextCache> text_;
    std::optional<Rect> clip_;
    std::vector<SDL_Vertex> vertices_;  // reused by sliced and radial sprites
    std::vector<int> indices_;
    // Per command of the frame: its art and raster scale (null for texts and plain rectangles).
    std::vector<std::pair<ArtCache::Sprite*, float>> resolved_, wanted_;
};

}  // namespace farm
