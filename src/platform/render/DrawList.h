#pragma once
// What one frame draws, in screen pixels, back to front. Built from the scene by the render
// model and executed by a backend (the SDL renderer, for the window and for screenshots), so
// every backend draws exactly the same frame.
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace farm {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down (screen pixels)
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    /// Whether the two share any area (touching edges do not count).
    bool overlaps(Rect o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    friend bool operator==(Rect a, Rect b) = default;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };

struct SpriteDraw {
    std::string sprite;       // art name, e.g. "crops/crop3_ripe"; empty: a plain rectangle of color
    Rect dest;                // where the whole (unfilled) image lands, before rotation
    Vec2 pivot;               // rotation centre, in pixels from dest's top-left
    float rotation = 0;       // degrees, clockwise on screen
    Color color;              // multiplied with the art
    bool flipX = false;
    bool sliced = false;      // draw 9-sliced with the sprite's borders
    float sliceScale = 1;     // border size factor (the canvas scale for screen controls)
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;     // 0..1 of the image shown (left→right, bottom→top, clockwise from top)
    friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct TextDraw {
    std::string text;         // UTF-8
    Rect box;                 // laid out inside, wrapping at its width, centred vertically
    float fontPx = 32;
    // Below fontPx, the size a text may shrink to so its lines fit the box (no more lines than
    // the box holds, no word wider than it); 0 keeps it at fontPx.
    float minFontPx = 0;
    int maxLines = 0;         // of the lines the box holds, at most this many (0: all)
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool outline = false;     // a dark outline so numbers read over the map
    Color outlineColor = Color::rgba8(0x4a, 0x32, 0x22);
    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

struct DrawCommand {
    std::variant<SpriteDraw, TextDraw> item;
    std::optional<Rect> clip = std::nullopt;  // scroll lists clip their content
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
    Color clearColor = Color::rgba8(0xbf, 0xe6, 0xff);
    std::vector<DrawCommand> commands;
    /// Equal lists draw equal frames: a window redraws only when the list changed.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace farm
