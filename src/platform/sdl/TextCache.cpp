/*
 * Turns a text request into a ready texture and remembers it under a byte key built from what
 * shapes the picture. A miss first searches for a font size that fits the box, then renders the
 * glyphs, stamps an outline if asked, and uploads the surface. Fonts stay open per weight and
 * size, because the search and the rendering share them. Each entry carries the number of the
 * frame that last asked for it; the caller advances that number with nextFrame, and both ways of
 * dropping textures depend on it.
 */
#include "platform/sdl/TextCache.h"

#include <cmath>
#include <algorithm>

#include "platform/device/Log.h"

namespace farm {

namespace {

// Alpha is fixed at 255, so one texture serves a label at each stage of a fade. Channels outside 0
// to 1 are clamped first; 0.5 becomes 128.
SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

int wrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

void appendBytes(std::string& key, const void* p, size_t n) {
    key.append(static_cast<const char*>(p), n);
}

}  // namespace

std::unique_ptr<TextCache> TextCache::create(SDL_Renderer* renderer, const FontFiles& fonts,
                                             Log& log, std::string* error, size_t budgetBytes) {
    std::unique_ptr<TextCache> cache(new TextCache(renderer, fonts, log, budgetBytes));
    // Open both faces now so a missing font stops the game at start, not at its first label.
    if (!cache->font({false, 32}, error) || !cache->font({true, 32}, error)) return nullptr;
    return cache;
}

TextCache::~TextCache() = default;

// Opens a face at one size on first use and keeps it for the cache's lifetime, so a size search
// leaves each size it tried open. error must point to a string, as a failed open writes to it.
TTF_Font* TextCache::font(FontKey key, std::string* error) {
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const auto& file = key.bold ? files_.bold : files_.regular;
    FontPtr font(TTF_OpenFont(file.c_str(), key.px));
    if (!font) {
        *error = "cannot open font " + file.string() + ": " + TTF_GetError();
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

SurfacePtr TextCache::render(const TextDraw& text, int px, int wrap, int pad, std::string* error) {
    TTF_Font* f = font({text.bold, px}, error);
    if (!f) return nullptr;
    // The alignment is state of the shared font object, so it is set again before each rendering.
    TTF_SetFontWrappedAlign(f, wrappedAlign(text.align));
    auto draw = [&](Color c) {
        SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(f, text.text.c_str(), toSdl(c), Uint32(wrap)));
        if (!s) *error = std::string("cannot render text: ") + TTF_GetError();
        return s;
    };
    SurfacePtr fill = draw(text.color);
    if (!fill || pad == 0) return fill;

    // The outline is the glyphs' own shape stamped around them in the outline colour, which
    // keeps the outlined text laid out exactly like the plain one.
    SurfacePtr stamp = draw(text.outlineColor);
    if (!stamp) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, fill->w + 2 * pad, fill->h + 2 * pad, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        *error = "cannot render text: " + sdlError();
        return nullptr;
    }
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(stamp.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    // A wider outline needs more stamps to leave no gaps round the curve. Offsets run from 0 to 2
    // * pad, so with pad 3 the first stamp lands at (6, 3) and none leaves the enlarged surface.
    const int directions = pad <= 2 ? 8 : 16;
    for (int i = 0; i < directions; ++i) {
        const double a = 2 * M_PI * i / directions;
        SDL_Rect at{pad + int(std::lround(pad * std::cos(a))), pad + int(std::lround(pad * std::sin(a))),
                    0, 0};
        SDL_BlitSurface(stamp.get(), nullptr, out.get(), &at);
    }
    // The fill goes on last, over the stamps that cover the middle of the glyphs.
    SDL_Rect at{pad, pad, 0, 0};
    SDL_BlitSurface(fill.get(), nullptr, out.get(), &at);
    return out;
}

namespace {
// A box narrower than 1 px gives 0, which SDL_ttf takes as breaking at newlines only.
int wrapWidth(const TextDraw& text) { return text.box.w >= 1 ? int(std::lround(text.box.w)) : 0; }
}  // namespace

// Decides by a trial layout at px: first no single word may be wider than the wrap width, then the
// number of wrapped lines must fit the box height and maxLines.
bool TextCache::fitsAt(const TextDraw& text, int px, int wrap) {
    std::string error;
    TTF_Font* f = font({text.bold, px}, &error);
    if (!f) return true;  // nothing to measure with; drawing reports the font
    if (wrap > 0) {
        // A word wider than the box would be broken inside it.
        size_t from = 0;
        while (from < text.text.size()) {
            size_t to = text.text.find_first_of(" \n", from);
            if (to == std::string::npos) to = text.text.size();
            int w = 0, h = 0;
            if (to > from && TTF_SizeUTF8(f, text.text.substr(from, to - from).c_str(), &w, &h) == 0 &&
                w > wrap)
                return false;
            from = to + 1;
        }
    }
    // Rendered only for its height, in SDL_ttf's quick solid mode; the surface is thrown away.
    SurfacePtr s(TTF_RenderUTF8_Solid_Wrapped(f, text.text.c_str(), {0, 0, 0, 255}, Uint32(wrap)));
    if (!s) return true;
    const int skip = std::max(1, TTF_FontLineSkip(f));
    const int lines = std::max(1, int(std::lround(double(s->h) / skip)));
    // A box holds at least one line; a few px short of another still holds it.
    int room = std::max(1, int((text.box.h + 0.15 * skip) / skip));
    if (text.maxLines > 0) room = std::min(room, text.maxLines);
    return lines <= room;
}

TextCache::Fit TextCache::fit(const TextDraw& text) {
    const int largest = std::max(1, int(std::lround(text.fontPx)));
    const int smallest = std::clamp(int(std::lround(text.minFontPx)), 1, largest);
    const int wrap = wrapWidth(text);
    if (text.minFontPx <= 0 || smallest == largest || text.text.empty()) return {largest, true};
    // The step is a sixteenth of the size, at least 1: from 40 the tries are 40, 38, 36, 34, 32,
    // 30, 29 and then one by one. The smallest size is left to the last line, which also reports
    // whether it fits.
    for (int px = largest; px > smallest; px -= std::max(1, px / 16))
        if (fitsAt(text, px, wrap)) return {px, true};
    return {smallest, fitsAt(text, smallest, wrap)};
}

TextCache::Text TextCache::get(const TextDraw& text) {
    if (text.text.empty()) return {};
    const int wrap = wrapWidth(text);
    const SDL_Color fill = toSdl(text.color), edge = toSdl(text.outlineColor);

    // The key is the text, a zero byte, the numbers and the colour bytes. Anything new that
    // changes the rendered pixels must be added here, or two different labels would share a
    // texture.
    key_.assign(text.text);
    key_.push_back('\0');
    const int numbers[] = {int(std::lround(text.fontPx)), int(std::lround(text.minFontPx)), wrap,
                           int(std::lround(text.box.h)), text.maxLines, int(text.bold),
                           int(text.align), text.outline};
    appendBytes(key_, numbers, sizeof numbers);
    // Three bytes leave alpha out, so fading finds the same entry.
    appendBytes(key_, &fill, 3);
    if (text.outline) appendBytes(key_, &edge, 3);

    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.text;
    }
    const Fit fitted = fit(text);
    // The scenario and screens runs fail on this warning's wording (CMakeLists.txt).
    if (!fitted.fits && reportedOverflow_.insert(text.text).second)
        log_.warn("render", "text overflows its box even at " + std::to_string(fitted.px) +
                                " px: \"" + text.text + "\"");
    const int px = fitted.px;
    // At 40 px, 40 / 16 = 2.5 rounds to a pad of 3; tiny sizes still get 1.
    const int pad = text.outline ? std::max(1, int(std::lround(px / 16.f))) : 0;
    std::string error;
    SurfacePtr surface = render(text, px, wrap, pad, &error);
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) error = "cannot make a text texture: " + sdlError();
    }
    if (!texture) {
        // Remembered as empty, so the same failure is neither retried nor logged every frame.
        log_.error("render", error + " (\"" + text.text + "\")");
        entries_.emplace(key_, Entry{nullptr, {}, frame_});
        return {};
    }
    ++renders_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The result borrows the texture that the entry owns, so it is valid only until the entry is
    // dropped. Eviction spares the current frame's entries, this one included.
    Text result{texture.get(), surface->w, surface->h, pad, artCoverage(*surface)};
    const Entry& added = entries_.emplace(key_, Entry{std::move(texture), result, frame_}).first->second;
    bytes_ += bytesOf(added);
    evictOverBudget();
    return result;
}

void TextCache::nextFrame(unsigned keepFrames) {
    ++frame_;
    std::erase_if(entries_, [&](const auto& e) {
        // With keepFrames 3, a text last used in frame 5 survives through frame 8 and goes in
        // frame 9.
        if (frame_ - e.second.lastUsed <= keepFrames) return false;
        bytes_ -= bytesOf(e.second);
        return true;
    });
}

void TextCache::evictOverBudget() {
    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const unsigned long used = it->second.lastUsed;
            // Entries of the current frame are passed over because their textures may already have
            // been handed out for drawing.
            if (used < frame_ && (oldest == entries_.end() || used < oldest->second.lastUsed)) oldest = it;
        }
        if (oldest == entries_.end()) return;  // everything is in use this frame
        bytes_ -= bytesOf(oldest->second);
        entries_.erase(oldest);
    }
}

}  // namespace farm
