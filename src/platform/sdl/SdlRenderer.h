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
    std::filesystem::path artShipped;           // art rasterised when the program was built; empty: none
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

    /// Draws the frame into a picture this renderer keeps between frames, repainting only the
    /// areas where `list` differs from the list drawn there last (all of it when `whole`: art
    /// changed under equal commands, or the target was lost), then copies that picture to the
    /// render target. The same pixels as draw(list), for the cost of what changed; SDL's
    /// software renderer and one that cannot draw into textures get draw(list).
    /// Returns false when nothing needed repainting: the frame differs from the last only where
    /// it lands on the same pixels (a breath smaller than a pixel), so there is nothing to show.
    bool drawChanges(const DrawList& list, bool whole = false);
    /// Whether the render target keeps what was drawn into it from one frame to the next (a
    /// window whose back buffer survives presenting): drawChanges then repaints straight into
    /// it, with no picture of its own to copy over.
    void setOutputKept(bool kept) { outputKept_ = kept; }
    /// Pixels the last drawChanges repainted in the kept picture (its whole area when it drew
    /// the frame whole).
    size_t repaintedPixels() const { return repainted_; }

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
    /// Marks a new frame in the caches; true when art arrived from the worker.
    bool startFrame();
    /// Looks up the art of the commands `needed` selects (all when empty) and rasterises what
    /// is new, side by side.
    void resolve(const DrawList& list, const std::vector<bool>& needed);
    /// Clears and draws the whole frame.
    void paint(const DrawList& list);
    /// Repaints `area` with the commands `inArea` selects, leaving out what lies under the
    /// fully opaque part of a later one.
    void paintArea(const DrawList& list, const std::vector<bool>& inArea, Rect area);
    void drawCommand(const DrawList& list, size_t i);
    /// The art of a sprite drawn whole and upright, whose texture maps straight onto the screen;
    /// none for anything else.
    ArtCache::Art uprightArt(const DrawCommand& cmd, std::pair<ArtCache::Sprite*, float> resolved);
    /// The screen pixels where a texture of `width` × `height` landing on `on` (mirrored when
    /// `flipX`, clipped to `clip`) shows only the texels of `parts`, whatever its filtering reads.
    static std::vector<Rect> onScreen(SDL_FRect on, int width, int height, bool flipX,
                                      const std::optional<Rect>& clip,
                                      const std::array<SDL_Rect, ArtCoverage::kMost>& parts);
    /// Where command `i` of the frame being drawn changes nothing, its art being see-through.
    std::vector<Rect> seeThrough(const DrawList& list, size_t i);
    /// Whether two commands in the same place of consecutive frames draw the same pixels.
    bool landsSame(const DrawCommand& a, const DrawCommand& b);
    bool spritesLandSame(const SpriteDraw& a, const SpriteDraw& b);
    bool textsLandSame(const TextDraw& a, const TextDraw& b);
    /// Whether the kept picture exists at the output's size; makes it when it does not
    /// (`*made`), false when the renderer cannot draw into textures.
    bool canvasReady(bool* made);
    /// The pixels each command of `list` may touch, into `bounds_`.
    void measure(const DrawList& list);
    std::optional<Rect> bounds(const DrawCommand& cmd);
    /// Where in the kept picture `list` differs from the one drawn there; the whole picture
    /// when that is most of it.
    std::vector<Rect> changedAreas(const DrawList& list);
    void setClip(const std::optional<Rect>& clip);
    static bool visible(const SpriteDraw& d);
    /// Texture pixels per natural pixel that the sprite needs to look sharp where it lands.
    static float rasterScale(const SpriteDraw& d, const SpriteInfo& info);
    void drawSprite(const SpriteDraw& sprite, std::pair<ArtCache::Sprite*, float> resolved);
    void drawText(const TextDraw& text);
    /// Where a text's texture lands.
    static SDL_FRect textRect(const TextDraw& t, const TextCache::Text& text);
    void drawCropped(const SpriteDraw& d, const ArtCache::Art& art);
    /// Cuts a stretched copy to what lands inside the output; false when nothing does.
    bool keepInsideOutput(SDL_Rect* src, SDL_FRect* on) const;
    void drawSliced(const SpriteDraw& d, const SpriteInfo& info, const ArtCache::Art& art);
    /// `art` without a texture draws a plain rectangle of the colour.
    void drawRadial(const SpriteDraw& d, const ArtCache::Art& art);
    void drawQuad(const SpriteDraw& d, const SDL_FRect& rect, SDL_Color color);
    void flushGeometry(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    RendererOptions options_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<TextCache> text_;
    std::optional<Rect> clip_;    // the clip rectangle set on the renderer
    std::optional<Rect> region_;  // the area being repainted, which every clip stays inside
    // The kept picture, the list drawn in it last and what each of its commands touched.
    TexturePtr canvas_;
    SDL_Point canvasSize_{0, 0};
    bool canvasUnsupported_ = false;
    bool outputKept_ = false;
    bool stretchesPastEdges_ = false;  // SDL's software renderer: a stretch crossing the edge costs a whole copy
    size_t repainted_ = 0;
    DrawList canvasList_;
    std::vector<std::optional<Rect>> canvasBounds_, bounds_;
    std::vector<SDL_Vertex> vertices_;  // reused by sliced and radial sprites
    std::vector<int> indices_;
    std::vector<std::pair<size_t, Rect>> occluders_;  // per repainted area: command, opaque part
    // Per command of the frame: its art and raster scale (null for texts and plain rectangles).
    std::vector<std::pair<ArtCache::Sprite*, float>> resolved_, wanted_;
};

}  // namespace farm
