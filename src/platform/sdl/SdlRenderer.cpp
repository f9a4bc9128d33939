#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/device/Log.h"
#include "platform/render/DrawListDiff.h"
#include "platform/render/UiLayout.h"

namespace farm {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

/// Maps a point of the sprite's unrotated destination rectangle to the screen: mirrored about
/// the rectangle's centre when flipped, then turned clockwise about the pivot, as
/// SDL_RenderCopyEx does for whole sprites.
struct Placement {
    float axisX, pivotX, pivotY, cos, sin;
    bool flip;
    explicit Placement(const SpriteDraw& d)
        : axisX(d.dest.x + d.dest.w / 2), pivotX(d.dest.x + d.pivot.x), pivotY(d.dest.y + d.pivot.y),
          cos(std::cos(d.rotation * float(M_PI) / 180)), sin(std::sin(d.rotation * float(M_PI) / 180)),
          flip(d.flipX) {}
    SDL_FPoint operator()(float x, float y) const {
        if (flip) x = 2 * axisX - x;
        const float dx = x - pivotX, dy = y - pivotY;
        return {pivotX + dx * cos - dy * sin, pivotY + dx * sin + dy * cos};
    }
};

/// The rectangle with its edges on whole pixels. SDL's software renderer drops the fractions
/// of a copy's destination, where a GPU samples them: on whole pixels both draw a sprite on
/// the same pixels, so a headless frame shows what a window or a page shows.
SDL_FRect wholePixels(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::max(1.f, std::round(r.x + r.w) - x0),
            std::max(1.f, std::round(r.y + r.h) - y0)};
}

bool hasBorders(const SpriteInfo& info) {
    return info.slice[0] > 0 || info.slice[1] > 0 || info.slice[2] > 0 || info.slice[3] > 0;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Renderer* renderer, const SpriteCatalog& catalog,
                                                 Log& log, const RendererOptions& options,
                                                 std::string* error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(renderer, catalog, log, options));
    r->text_ = TextCache::create(renderer, options.fonts, log, error, options.textBudgetBytes);
    if (!r->text_) return nullptr;
    return r;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, Log& log,
                         const RendererOptions& options)
    : renderer_(renderer), options_(options),
      art_(std::make_unique<ArtCache>(renderer, catalog, log, options.artBudgetBytes,
                                      options.artDiskCache, options.artShipped)) {
    SDL_RendererInfo info{};
    stretchesPastEdges_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

SDL_Point SdlRenderer::outputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void SdlRenderer::draw(const DrawList& list) {
    startFrame();
    resolve(list, {});
    paint(list);
}

bool SdlRenderer::startFrame() {
    text_->nextFrame(options_.textKeepFrames);
    return art_->nextFrame();
}

void SdlRenderer::resolve(const DrawList& list, const std::vector<bool>& needed) {
    // Art is looked up once, and whatever is new this frame is rasterised side by side first.
    resolved_.clear();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const auto* d = std::get_if<SpriteDraw>(&list.commands[i].item);
        const bool wanted = d && visible(*d) && !d->sprite.empty() && (needed.empty() || needed[i]);
        ArtCache::Sprite* sprite = wanted ? art_->find(d->sprite) : nullptr;
        resolved_.emplace_back(sprite, sprite ? rasterScale(*d, *sprite->info) : 0.f);
    }
    wanted_.clear();
    for (const auto& r : resolved_)
        if (r.first) wanted_.push_back(r);
    art_->prepare(wanted_);
}

void SdlRenderer::paint(const DrawList& list) {
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color clear = toSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        setClip(list.commands[i].clip);
        drawCommand(list, i);
    }
    setClip(std::nullopt);
}

void SdlRenderer::paintArea(const DrawList& list, const std::vector<bool>& inArea, Rect area) {
    // A few of the largest opaque parts hide most of what can be hidden; more would only cut
    // the area into more pieces (past a few dozen, a piece is left whole).
    constexpr size_t kMostOccluders = 6, kMostPieces = 24;
    constexpr float kLeastHidden = 32 * 32;
    occluders_.clear();
    for (size_t i = 0; i < inArea.size(); ++i) {
        if (!inArea[i]) continue;
        const ArtCache::Art art = uprightArt(list.commands[i], resolved_[i]);
        // Only at full alpha does an opaque texel replace what is under it.
        const auto* d = std::get_if<SpriteDraw>(&list.commands[i].item);
        if (!art || channel(d->color.a) != 255) continue;
        const SDL_FRect on = wholePixels({d->dest.x, d->dest.y, d->dest.w, d->dest.h});
        for (const Rect& part : onScreen(on, art.width, art.height, d->flipX, list.commands[i].clip,
                                         art.coverage.opaque)) {
            const Rect hidden = intersect(part, area);
            if (hidden.w * hidden.h >= kLeastHidden) occluders_.emplace_back(i, hidden);
        }
    }
    std::stable_sort(occluders_.begin(), occluders_.end(), [](const auto& a, const auto& b) {
        return a.second.w * a.second.h > b.second.w * b.second.h;
    });
    if (occluders_.size() > kMostOccluders) occluders_.resize(kMostOccluders);
    auto cut = [&](std::vector<Rect>& pieces, Rect hole) {
        if (pieces.size() < kMostPieces) pieces = subtractArea(pieces, hole);
    };
    // The pieces of the area that no opaque part of command `from` or a later one covers.
    auto uncovered = [&](size_t from) {
        std::vector<Rect> pieces{area};
        for (const auto& [k, hidden] : occluders_)
            if (k >= from) cut(pieces, hidden);
        return pieces;
    };

    clip_.reset();
    region_ = area;
    setClip(std::nullopt);
    // SDL_RenderClear would ignore the clip; an opaque fill keeps to it.
    const SDL_Color clear = toSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const Rect& piece : uncovered(0)) {
        const SDL_FRect all{piece.x, piece.y, piece.w, piece.h};
        SDL_RenderFillRectF(renderer_, &all);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        if (!inArea[i]) continue;
        // Nor does a sprite change anything where its art is see-through.
        std::vector<Rect> pieces = uncovered(i + 1);
        for (const Rect& clear : seeThrough(list, i)) cut(pieces, clear);
        for (const Rect& piece : pieces) {
            if (!bounds_[i]->overlaps(piece)) continue;
            region_ = piece;
            setClip(list.commands[i].clip);
            drawCommand(list, i);
        }
    }
    region_ = area;
    setClip(std::nullopt);
}

void SdlRenderer::drawCommand(const DrawList& list, size_t i) {
    const DrawCommand& cmd = list.commands[i];
    if (const auto* sprite = std::get_if<SpriteDraw>(&cmd.item)) drawSprite(*sprite, resolved_[i]);
    else drawText(std::get<TextDraw>(cmd.item));
}

bool SdlRenderer::drawChanges(const DrawList& list, bool whole) {
    bool made = false;
    if (!canvasReady(&made)) {
        draw(list);
        const SDL_Point size = outputSize();
        repainted_ = size_t(size.x) * size_t(size.y);
        return true;
    }
    // Art that arrived now changes sprites whose commands stayed equal.
    if (startFrame()) whole = true;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_.get());
    measure(list);
    const Rect picture{0, 0, float(canvasSize_.x), float(canvasSize_.y)};
    std::vector<Rect> areas;
    if (whole || made || list.clearColor != canvasList_.clearColor) areas = {picture};
    else areas = changedAreas(list);

    repainted_ = 0;
    for (const Rect& a : areas) repainted_ += size_t(a.w) * size_t(a.h);
    if (areas.size() == 1 && areas[0] == picture) {
        resolve(list, {});
        paint(list);
    } else if (!areas.empty()) {
        std::vector<bool> needed(list.commands.size(), false);
        for (size_t i = 0; i < needed.size(); ++i)
            needed[i] = bounds_[i] && std::any_of(areas.begin(), areas.end(), [&](Rect a) {
                            return bounds_[i]->overlaps(a);
                        });
        resolve(list, needed);
        std::vector<bool> inArea(list.commands.size(), false);
        for (const Rect& area : areas) {
            for (size_t i = 0; i < inArea.size(); ++i) inArea[i] = needed[i] && bounds_[i]->overlaps(area);
            paintArea(list, inArea, area);
        }
        region_.reset();
    }
    canvasList_ = list;
    std::swap(canvasBounds_, bounds_);

    if (canvas_) SDL_SetRenderTarget(renderer_, output);
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (canvas_) SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
    return repainted_ > 0;
}

bool SdlRenderer::canvasReady(bool* made) {
    if (canvasUnsupported_) return false;
    // A GPU clips each pixel exactly; SDL's software renderer resamples a clipped stretch a
    // little differently from a whole one, so it keeps no picture and draws every frame whole.
    SDL_RendererInfo info{};
    if (!canvas_ && !outputKept_ && (SDL_GetRendererInfo(renderer_, &info) != 0 ||
                     (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0 ||
                     std::string_view(info.name) == "software")) {
        canvasUnsupported_ = true;
        return false;
    }
    SDL_Point size = outputSize();
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
    if (outputKept_) {
        // The output itself is the kept picture.
        *made = size.x != canvasSize_.x || size.y != canvasSize_.y;
        canvasSize_ = size;
        return true;
    }
    if (canvas_ && size.x == canvasSize_.x && size.y == canvasSize_.y) return true;
    canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    std::max(size.x, 1), std::max(size.y, 1)));
    if (!canvas_) {
        canvasUnsupported_ = true;
        return false;
    }
    // Copied one to one and opaque: no filtering or blending may change a pixel on the way.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
    canvasSize_ = size;
    *made = true;
    return true;
}

void SdlRenderer::measure(const DrawList& list) {
    bounds_.clear();
    for (const DrawCommand& cmd : list.commands) bounds_.push_back(bounds(cmd));
}

std::optional<Rect> SdlRenderer::bounds(const DrawCommand& cmd) {
    Rect r;
    if (const auto* d = std::get_if<SpriteDraw>(&cmd.item)) {
        if (!visible(*d)) return std::nullopt;
        r = d->dest;
        if (std::fmod(d->rotation, 360.f) != 0) {
            // Any turn stays inside the circle around the pivot through the farthest corner.
            const float radius = std::hypot(std::max(d->pivot.x, d->dest.w - d->pivot.x),
                                            std::max(d->pivot.y, d->dest.h - d->pivot.y));
            r = {d->dest.x + d->pivot.x - radius, d->dest.y + d->pivot.y - radius, 2 * radius, 2 * radius};
        }
    } else {
        const TextDraw& t = std::get<TextDraw>(cmd.item);
        if (t.color.a <= 0) return std::nullopt;
        const TextCache::Text text = text_->get(t);
        if (!text) return std::nullopt;
        const SDL_FRect f = textRect(t, text);
        r = {f.x, f.y, f.w, f.h};
    }
    if (cmd.clip) r = intersect(r, *cmd.clip);
    if (!(r.w > 0 && r.h > 0)) return std::nullopt;
    // Whole pixels, with one more on each side for what rounding and filtering reach.
    const float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    const float x1 = std::ceil(r.x + r.w) + 1, y1 = std::ceil(r.y + r.h) + 1;
    r = intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, float(canvasSize_.x), float(canvasSize_.y)});
    if (!(r.w > 0 && r.h > 0)) return std::nullopt;
    return r;
}

std::vector<Rect> SdlRenderer::changedAreas(const DrawList& list) {
    const DrawListChanges changes = diffDrawLists(canvasList_, list);
    // A command that changed in place but lands on the same pixels changes nothing on screen.
    std::vector<bool> oldSame(canvasList_.commands.size(), false), newSame(list.commands.size(), false);
    for (auto [i, j] : changes.replaced)
        oldSame[i] = newSame[j] = landsSame(canvasList_.commands[i], list.commands[j]);
    std::vector<Rect> areas;
    for (size_t i : changes.removed)
        if (canvasBounds_[i] && !oldSame[i]) areas.push_back(*canvasBounds_[i]);
    for (size_t j : changes.added)
        if (bounds_[j] && !newSame[j]) areas.push_back(*bounds_[j]);
    areas = mergeAreas(std::move(areas));
    // Past about half the picture, one pass over everything is cheaper than many clipped ones.
    float total = 0;
    for (const Rect& a : areas) total += a.w * a.h;
    if (total > 0.5f * float(canvasSize_.x) * float(canvasSize_.y))
        return {{0, 0, float(canvasSize_.x), float(canvasSize_.y)}};
    return areas;
}

ArtCache::Art SdlRenderer::uprightArt(const DrawCommand& cmd,
                                     std::pair<ArtCache::Sprite*, float> resolved) {
    const auto* d = std::get_if<SpriteDraw>(&cmd.item);
    if (!d || !resolved.first || !visible(*d) || d->rotation != 0 ||
        (d->fill != FillMethod::None && d->fillAmount < 1) || (d->sliced && hasBorders(*resolved.first->info)))
        return {};
    return art_->texture(*resolved.first, resolved.second);
}

std::vector<Rect> SdlRenderer::onScreen(SDL_FRect on, int width, int height, bool flipX,
                                        const std::optional<Rect>& clip,
                                        const std::array<SDL_Rect, ArtCoverage::kMost>& parts) {
    const float kx = on.w / float(width), ky = on.h / float(height);
    std::vector<Rect> out;
    for (SDL_Rect t : parts) {
        if (t.w <= 0 || t.h <= 0) continue;
        if (flipX) t.x = width - t.x - t.w;
        // The texels a pixel's filtering blends are all inside the part a texel in from its
        // edge; a pixel more allows for rounding.
        const float x0 = std::ceil(on.x + float(t.x + 1) * kx) + 1;
        const float y0 = std::ceil(on.y + float(t.y + 1) * ky) + 1;
        const float x1 = std::floor(on.x + float(t.x + t.w - 1) * kx) - 1;
        const float y1 = std::floor(on.y + float(t.y + t.h - 1) * ky) - 1;
        Rect r{x0, y0, x1 - x0, y1 - y0};
        if (clip) {
            // Only the pixels the clip surely lets through.
            const float cx0 = std::ceil(clip->x), cy0 = std::ceil(clip->y);
            r = intersect(r, {cx0, cy0, std::floor(clip->x + clip->w) - cx0, std::floor(clip->y + clip->h) - cy0});
        }
        if (r.w > 0 && r.h > 0) out.push_back(r);
    }
    return out;
}

std::vector<Rect> SdlRenderer::seeThrough(const DrawList& list, size_t i) {
    const DrawCommand& cmd = list.commands[i];
    if (const auto* t = std::get_if<TextDraw>(&cmd.item)) {
        const TextCache::Text text = t->color.a > 0 ? text_->get(*t) : TextCache::Text{};
        if (!text) return {};
        return onScreen(textRect(*t, text), text.width, text.height, false, cmd.clip, text.coverage.clear);
    }
    const ArtCache::Art art = uprightArt(cmd, resolved_[i]);
    if (!art) return {};
    const SpriteDraw& d = std::get<SpriteDraw>(cmd.item);
    return onScreen(wholePixels({d.dest.x, d.dest.y, d.dest.w, d.dest.h}), art.width, art.height, d.flipX,
                    cmd.clip, art.coverage.clear);
}

bool SdlRenderer::landsSame(const DrawCommand& a, const DrawCommand& b) {
    if (a.clip != b.clip || a.item.index() != b.item.index()) return false;
    if (const auto* s = std::get_if<SpriteDraw>(&a.item)) return spritesLandSame(*s, std::get<SpriteDraw>(b.item));
    return textsLandSame(std::get<TextDraw>(a.item), std::get<TextDraw>(b.item));
}

bool SdlRenderer::spritesLandSame(const SpriteDraw& a, const SpriteDraw& b) {
    // Upright, whole and unsliced art is copied onto whole pixels from the texture of its
    // scale's step: the same pixels and the same step draw the same picture.
    SpriteDraw moved = a;
    moved.dest = b.dest;
    moved.pivot = b.pivot;
    if (!(moved == b) || a.sprite.empty() || a.rotation != 0 || a.sliced ||
        (a.fill != FillMethod::None && a.fillAmount < 1))
        return false;
    const SDL_FRect pa = wholePixels({a.dest.x, a.dest.y, a.dest.w, a.dest.h});
    const SDL_FRect pb = wholePixels({b.dest.x, b.dest.y, b.dest.w, b.dest.h});
    if (pa.x != pb.x || pa.y != pb.y || pa.w != pb.w || pa.h != pb.h) return false;
    ArtCache::Sprite* sprite = art_->find(a.sprite);
    if (!sprite) return true;  // drawn in neither frame
    return ArtCache::quantiseScale(rasterScale(a, *sprite->info)) ==
           ArtCache::quantiseScale(rasterScale(b, *sprite->info));
}

bool SdlRenderer::textsLandSame(const TextDraw& a, const TextDraw& b) {
    // A text's texture is chosen by its rounded sizes and lands on whole pixels.
    TextDraw moved = a;
    moved.box = b.box;
    moved.fontPx = b.fontPx;
    moved.minFontPx = b.minFontPx;
    auto wrap = [](const TextDraw& t) { return t.box.w >= 1 ? std::lround(t.box.w) : 0; };
    if (!(moved == b) || std::lround(a.fontPx) != std::lround(b.fontPx) ||
        std::lround(a.minFontPx) != std::lround(b.minFontPx) || wrap(a) != wrap(b) ||
        std::lround(a.box.h) != std::lround(b.box.h))
        return false;
    const TextCache::Text text = text_->get(b);
    if (!text) return true;  // drawn in neither frame
    const SDL_FRect ra = textRect(a, text), rb = textRect(b, text);
    return ra.x == rb.x && ra.y == rb.y;
}

bool SdlRenderer::visible(const SpriteDraw& d) {
    if (!(d.dest.w > 0 && d.dest.h > 0) || d.color.a <= 0) return false;
    return d.fill == FillMethod::None || d.fillAmount > 0;
}

float SdlRenderer::rasterScale(const SpriteDraw& d, const SpriteInfo& info) {
    // A sliced frame keeps its borders at the canvas scale and stretches its middle, so it is
    // rasterised at that scale; anything else at the size it lands on screen.
    if (d.sliced && hasBorders(info)) return d.sliceScale;
    return std::max(d.dest.w / std::max(info.size.x, 1.f), d.dest.h / std::max(info.size.y, 1.f));
}

void SdlRenderer::setClip(const std::optional<Rect>& wanted) {
    std::optional<Rect> clip = wanted;
    if (region_) clip = wanted ? intersect(*wanted, *region_) : *region_;
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clipping"; a 0-size clip must hide everything.
    const int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
    const int x1 = int(std::ceil(clip->x + clip->w)), y1 = int(std::ceil(clip->y + clip->h));
    SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawSprite(const SpriteDraw& d, std::pair<ArtCache::Sprite*, float> resolved) {
    if (!visible(d)) return;
    const bool filled = d.fill != FillMethod::None && d.fillAmount < 1;
    if (d.sprite.empty()) {
        // A plain rectangle of the colour (dimming overlays), filled and turned like art; as
        // a notional 4096-pixel texture its fill amount has fine steps.
        const ArtCache::Art plain{nullptr, 4096, 4096, 1, {}};
        if (filled && d.fill == FillMethod::Radial360) drawRadial(d, plain);
        else drawCropped(d, plain);
        return;
    }
    auto [sprite, scale] = resolved;
    if (!sprite) return;
    const SpriteInfo& info = *sprite->info;
    ArtCache::Art art = art_->texture(*sprite, scale);
    if (!art) return;
    if (d.sliced && hasBorders(info)) drawSliced(d, info, art);
    else if (filled && d.fill == FillMethod::Radial360) drawRadial(d, art);
    else drawCropped(d, art);
}

void SdlRenderer::drawCropped(const SpriteDraw& d, const ArtCache::Art& art) {
    SDL_Rect src{0, 0, art.width, art.height};
    SDL_FRect dst{d.dest.x, d.dest.y, d.dest.w, d.dest.h};
    const float amount = std::clamp(d.fillAmount, 0.f, 1.f);
    if (d.fill == FillMethod::Horizontal && amount < 1) {
        // Left to right: keep the left part of the art.
        src.w = int(std::lround(art.width * amount));
        dst.w = d.dest.w * float(src.w) / float(art.width);
    } else if (d.fill == FillMethod::Vertical && amount < 1) {
        // Bottom to top: keep the bottom part.
        src.h = int(std::lround(art.height * amount));
        src.y = art.height - src.h;
        dst.h = d.dest.h * float(src.h) / float(art.height);
        dst.y = d.dest.y + d.dest.h - dst.h;
    }
    if (src.w <= 0 || src.h <= 0) return;
    // Flipping mirrors the whole sprite, so the kept part moves to the mirrored side.
    if (d.flipX) dst.x = 2 * d.dest.x + d.dest.w - dst.x - dst.w;

    const SDL_Color c = toSdl(d.color);
    if (!art.texture) {
        drawQuad(d, dst, c);
        return;
    }
    SDL_SetTextureColorMod(art.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(art.texture, c.a);
    SDL_FRect on = wholePixels(dst);
    if (d.rotation == 0 && !d.flipX) {
        if (!stretchesPastEdges_ || keepInsideOutput(&src, &on))
            SDL_RenderCopyF(renderer_, art.texture, &src, &on);
        return;
    }
    const SDL_FPoint centre{d.dest.x + d.pivot.x - on.x, d.dest.y + d.pivot.y - on.y};
    SDL_RenderCopyExF(renderer_, art.texture, &src, &on, d.rotation, &centre,
                      d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlRenderer::keepInsideOutput(SDL_Rect* src, SDL_FRect* on) const {
    // SDL's software renderer stretches a copy that crosses the output's edge into a picture of
    // the whole destination first (a guide's cloud, mostly off screen, took 10 MB a frame);
    // within the edges it stretches straight onto the output. So the copy is cut to the part
    // of the source that lands inside, as SDL itself cuts a stretch to a clip rectangle.
    const SDL_Point size = outputSize();
    const float x0 = std::max(on->x, 0.f), y0 = std::max(on->y, 0.f);
    const float x1 = std::min(on->x + on->w, float(size.x)), y1 = std::min(on->y + on->h, float(size.y));
    if (x1 <= x0 || y1 <= y0) return false;  // nothing of it shows
    if (x0 == on->x && y0 == on->y && x1 == on->x + on->w && y1 == on->y + on->h) return true;
    if (src->w == int(on->w) && src->h == int(on->h)) return true;  // not stretched: clipped as it is
    const float sx = float(src->w) / on->w, sy = float(src->h) / on->h;
    // Whole source pixels covering the visible part, and where they land.
    const int left = int(std::floor((x0 - on->x) * sx)), top = int(std::floor((y0 - on->y) * sy));
    const int right = std::min(src->w, int(std::ceil((x1 - on->x) * sx)));
    const int bottom = std::min(src->h, int(std::ceil((y1 - on->y) * sy)));
    // SDL drops a destination's fractions; kept to whole pixels inside the output, so no
    // rounding takes the copy over the edge again.
    const int atX = int(on->x + float(left) / sx), atY = int(on->y + float(top) / sy);
    const int atRight = std::min(size.x, int(on->x + float(right) / sx));
    const int atBottom = std::min(size.y, int(on->y + float(bottom) / sy));
    const int clampedX = std::max(atX, 0), clampedY = std::max(atY, 0);
    *src = {src->x + left, src->y + top, right - left, bottom - top};
    *on = {float(clampedX), float(clampedY), float(atRight - clampedX), float(atBottom - clampedY)};
    return src->w > 0 && src->h > 0 && on->w > 0 && on->h > 0;
}

void SdlRenderer::drawQuad(const SpriteDraw& d, const SDL_FRect& r, SDL_Color c) {
    // Turned about the sprite's pivot; `r` is already on its mirrored side when flipped.
    SpriteDraw unflipped = d;
    unflipped.flipX = false;
    const Placement place(unflipped);
    vertices_.clear();
    indices_.clear();
    for (auto [x, y] : {std::pair{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}})
        vertices_.push_back({place(x, y), c, {0, 0}});
    indices_ = {0, 1, 2, 0, 2, 3};
    flushGeometry(nullptr);
}

void SdlRenderer::drawSliced(const SpriteDraw& d, const SpriteInfo& info, const ArtCache::Art& art) {
    // Border widths on screen; when the frame is smaller than its borders they shrink in
    // proportion, as a frame squeezed below its corners would.
    float l = info.slice[0] * d.sliceScale, t = info.slice[1] * d.sliceScale;
    float r = info.slice[2] * d.sliceScale, b = info.slice[3] * d.sliceScale;
    if (l + r > d.dest.w) {
        const float k = d.dest.w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > d.dest.h) {
        const float k = d.dest.h / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {d.dest.x, d.dest.x + l, d.dest.x + d.dest.w - r, d.dest.x + d.dest.w};
    const float ys[4] = {d.dest.y, d.dest.y + t, d.dest.y + d.dest.h - b, d.dest.y + d.dest.h};
    // Texture borders in normalised coordinates: the art's borders at its raster scale.
    const float us[4] = {0, info.slice[0] * art.scale / art.width,
                         1 - info.slice[2] * art.scale / art.width, 1};
    const float vs[4] = {0, info.slice[1] * art.scale / art.height,
                         1 - info.slice[3] * art.scale / art.height, 1};

    const SDL_Color c = toSdl(d.color);
    if (d.rotation == 0 && !d.flipX && art.texture) {
        // Upright frames are nine plain copies between whole-pixel edges: neighbouring pieces
        // then share each edge exactly, where triangles of a mesh leave hairline seams.
        int px[4], py[4], sx[4], sy[4];
        for (int i = 0; i < 4; ++i) {
            px[i] = int(std::lround(xs[i]));
            py[i] = int(std::lround(ys[i]));
            sx[i] = int(std::lround(us[i] * art.width));
            sy[i] = int(std::lround(vs[i] * art.height));
        }
        SDL_SetTextureColorMod(art.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(art.texture, c.a);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                SDL_Rect dst{px[col], py[row], px[col + 1] - px[col], py[row + 1] - py[row]};
                if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                    SDL_RenderCopy(renderer_, art.texture, &src, &dst);
            }
        return;
    }
    const Placement place(d);
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            vertices_.push_back({place(xs[col], ys[row]), c, {us[col], vs[row]}});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int i = row * 4 + col;
            indices_.insert(indices_.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
        }
    flushGeometry(art.texture);
}

void SdlRenderer::drawRadial(const SpriteDraw& d, const ArtCache::Art& art) {
    // A fan from the centre, clockwise from twelve o'clock, through every corner it passes.
    const float hw = d.dest.w / 2, hh = d.dest.h / 2;
    const float cx = d.dest.x + hw, cy = d.dest.y + hh;
    const float end = 2 * float(M_PI) * std::clamp(d.fillAmount, 0.f, 1.f);
    const float corner = std::atan2(hw, hh);
    const float corners[4] = {corner, float(M_PI) - corner, float(M_PI) + corner,
                              2 * float(M_PI) - corner};

    const Placement place(d);
    const SDL_Color c = toSdl(d.color);
    auto vertex = [&](float x, float y) {
        // SDL rejects the whole call for a coordinate a rounding error outside [0, 1].
        const float u = std::clamp((x - d.dest.x) / d.dest.w, 0.f, 1.f);
        const float v = std::clamp((y - d.dest.y) / d.dest.h, 0.f, 1.f);
        vertices_.push_back({place(x, y), c, {u, v}});
    };
    auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : INFINITY;
        const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : INFINITY;
        const float t = std::min(tx, ty);
        vertex(cx + dx * t, cy + dy * t);
    };
    vertices_.clear();
    indices_.clear();
    vertex(cx, cy);
    edgePoint(0);
    for (float a : corners)
        if (a < end) edgePoint(a);
    edgePoint(end);
    for (int i = 1; i + 1 < int(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    flushGeometry(art.texture);
}

void SdlRenderer::flushGeometry(SDL_Texture* texture) {
    // Vertex colours carry the tint here; the texture's own colour modulation must not add to it.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void SdlRenderer::drawText(const TextDraw& t) {
    if (t.color.a <= 0) return;
    const TextCache::Text text = text_->get(t);
    if (!text) return;
    const SDL_FRect dst = textRect(t, text);
    SDL_SetTextureAlphaMod(text.texture, channel(t.color.a));
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dst);
}

SDL_FRect SdlRenderer::textRect(const TextDraw& t, const TextCache::Text& text) {
    const float innerW = float(text.width - 2 * text.pad), innerH = float(text.height - 2 * text.pad);
    float x = t.box.x;
    if (t.align == TextAlign::Center) x += (t.box.w - innerW) / 2;
    else if (t.align == TextAlign::Right) x += t.box.w - innerW;
    const float y = t.box.y + (t.box.h - innerH) / 2;
    // Whole pixels keep the glyphs as crisp as they were rendered.
    return {std::round(x) - float(text.pad), std::round(y) - float(text.pad), float(text.width),
            float(text.height)};
}

bool SdlRenderer::savePng(const std::filesystem::path& file, std::string* error) const {
    const SDL_Point size = outputSize();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                      shot->pitch) != 0) {
        *error = "cannot read the frame's pixels: " + sdlError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        *error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace farm
