/*
 * Turns the live scene into one frame's draw commands, back to front. With a main camera the world
 * comes first: sprites and labels are culled, gathered with their sorting keys, sorted and
 * appended, then the labels without a key. The canvases follow in order, each walked by a painter
 * that adds its visible controls' images and texts, with the views leaving that canvas right after
 * it. Sprite names that the catalog lacks are reported to the Ui and skipped. Painting a single
 * control goes through the same painter.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiLayout.h"
#include "platform/render/ViewFades.h"
#include "platform/render/WorldText.h"

namespace farm {

namespace {

// Alpha is multiplied too: a half-clear tint on a half-clear colour gives 0.25.
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// Where a sprite's art lands: the art's pivot on `at`, turned by `rotation` (clockwise on
/// screen) around it; `onScreen` is false when even its turned extent misses `screen`.
struct Placed {
    // Geometry alone; the caller fills in the art name and colour.
    SpriteDraw draw;
    bool onScreen;
};

// `px` is the drawn size and `at` the pivot's place on screen. Mirroring moves the pivot within
// the image: with art.pivot.x 0.25 and 100 px of width, a flipped sprite has it at 75 px and its
// dest starts at at.x - 75, so the mirrored art still hangs on the same spot.
Placed placeWorldSprite(const SpriteInfo& art, Vec2 at, Vec2 px, float rotation, bool flip,
                        Rect screen) {
    SpriteDraw d;
    const float fx = flip ? 1 - art.pivot.x : art.pivot.x;
    d.pivot = {fx * px.x, art.pivot.y * px.y};
    d.dest = {at.x - d.pivot.x, at.y - d.pivot.y, px.x, px.y};
    d.rotation = rotation;
    d.flipX = flip;
    Rect extent = d.dest;
    // fmod lets whole turns such as 360 or -720 keep the tighter unturned rect.
    if (std::fmod(rotation, 360.f) != 0) {
        // Any turn stays inside the circle around the pivot through the farthest corner.
        const float r = std::hypot(std::max(d.pivot.x, px.x - d.pivot.x),
                                   std::max(d.pivot.y, px.y - d.pivot.y));
        // Larger than the turned image, so a sprite just outside a corner may still be drawn, but
        // a visible one is not dropped.
        extent = {at.x - r, at.y - r, 2 * r, 2 * r};
    }
    return {std::move(d), extent.overlaps(screen)};
}

/// A world label's text box, centred on its object; nothing when it lies off screen or is
/// faded out. Zoomed far out, the label is drawn at `minPx` rather than smaller, its box grown
/// alike so that it wraps as it does at its own size; a label aligned to one side grows away
/// from that side, which stays where it is drawn at its own size.
std::optional<TextDraw> placeWorldText(const WorldText& wt, const CameraView& view, Rect screen,
                                       float minPx) {
    const GameObject& obj = wt.gameObject();
    const Vec3 scale = obj.worldScale();
    const Vec2 at = view.toScreen(obj.position().xy());
    TextDraw t;
    t.text = wt.text;
    const float natural = wt.fontSize * std::abs(scale.y) * view.ppu;
    // A zero natural size would divide by zero, so it keeps factor 1. A label of 10 px under a
    // minimum of 20 gets factor 2.
    const float grow = natural > 0 ? std::max(1.f, minPx / natural) : 1.f;
    t.fontPx = natural * grow;
    const float own = wt.width * std::abs(scale.x) * view.ppu;
    const float w = own * grow, h = t.fontPx * 1.3f;
    // With an own width of 100 and a factor of 2, a left-aligned box runs from at.x - 50 to at.x +
    // 150, a right-aligned one from -150 to +50, and a centred one from -100 to +100.
    const float left = wt.align == TextAlign::Left    ? at.x - own / 2
                       : wt.align == TextAlign::Right ? at.x + own / 2 - w
                                                      : at.x - w / 2;
    t.box = {left, at.y - h / 2, w, h};
    if (!t.box.overlaps(screen)) return std::nullopt;
    t.color = wt.color;
    t.color.a *= obj.worldOpacity();
    if (t.color.a <= 0) return std::nullopt;
    // minFontPx and maxLines keep their defaults of 0, so a world label is not shrunk to fit its
    // box.
    t.bold = wt.bold;
    t.align = wt.align;
    t.outline = wt.outline;
    return t;
}

void addWorld(Ui& ui, const Camera& camera, const SpriteCatalog& catalog, const Rect& screen,
              DrawList& out) {
    const CameraView view = camera.view();
    // Small records are sorted in place of the commands, which hold strings; `index` leads back to
    // the command.
    struct Entry {
        SortingKey key;
        uint64_t serial;
        size_t index;  // into draws
    };
    std::vector<Entry> entries;
    std::vector<DrawCommand> draws;
    entries.reserve(ui.sprites.items().size());
    draws.reserve(ui.sprites.items().size());
    for (const SpriteRenderer* sr : ui.sprites.items()) {
        const GameObject& obj = sr->gameObject();
        if (!sr->enabled() || !obj.shown() || sr->sprite.empty()) continue;
        Color color = sr->color;
        color.a *= obj.worldOpacity();
        // Tested before the catalog lookup, so a missing name is not reported while its sprite is
        // fully faded.
        if (color.a <= 0) continue;
        const SpriteInfo* art = sr->info(catalog);
        if (!art) {
            ui.reportMissingSprite(sr->sprite);
            continue;
        }
        const Vec3 scale = obj.worldScale();
        // 100 units of art size make one world unit: art 200 wide at scale 1 and 72 px per unit is
        // drawn 144 px wide. The scale's sign is dropped here and handled as a mirror below.
        const Vec2 px{art->size.x / 100 * std::abs(scale.x) * view.ppu,
                      art->size.y / 100 * std::abs(scale.y) * view.ppu};
        // Acts as an exclusive or: flipX on an object that is already mirrored by its scale
        // cancels out.
        bool flip = sr->flipX != (scale.x < 0);
        // World turns run counter-clockwise and draw turns clockwise, hence the minus. An object
        // at 30 degrees under a camera at 10 gives -20, which is 20 counter-clockwise on screen.
        float rotation = view.rotation - obj.worldRotationZ();
        if (scale.y < 0) {  // a vertical mirror is a half turn of a horizontal one
            flip = !flip;
            rotation += 180;
        }
        Placed placed = placeWorldSprite(*art, view.toScreen(obj.position().xy()), px, rotation,
                                         flip, screen);
        if (!placed.onScreen) continue;
        placed.draw.sprite = sr->sprite;
        placed.draw.color = color;
        // draws.size() is the index of the command pushed on the next line, so this line must come
        // first.
        entries.push_back({*sr, obj.serial(), draws.size()});
        draws.push_back({std::move(placed.draw), {}});
    }
    const float minTextPx = Ui::kMinTextPx * ui.canvasScale();
    std::vector<TextDraw> unsorted;  // after every sprite, in creation order
    for (const WorldText* wt : ui.worldTexts.items()) {
        if (!wt->enabled() || !wt->gameObject().shown() || wt->text.empty()) continue;
        std::optional<TextDraw> t = placeWorldText(*wt, view, screen, minTextPx);
        if (!t) continue;
        // A label without a sorting key bypasses the sort and ends up over all keyed sprites and
        // labels.
        if (!wt->sorting) {
            unsorted.push_back(std::move(*t));
            continue;
        }
        entries.push_back({*wt->sorting, wt->gameObject().serial(), draws.size()});
        draws.push_back({std::move(*t), {}});
    }
    // Stable: the renderers of one object keep their creation order, its sprites before its
    // text.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The serial breaks ties between equal keys, so a later-created object is drawn on top.
        if (auto c = a.key <=> b.key; c != 0) return c < 0;
        return a.serial < b.serial;
    });
    // Each index occurs once among the entries, so moving out of `draws` is sound.
    for (const Entry& e : entries) out.commands.push_back(std::move(draws[e.index]));
    for (TextDraw& t : unsorted) out.commands.push_back({std::move(t), {}});
}

/// The draw commands of one control's images and texts, in component order.
class ControlPainter {
public:
    // Keeps references to the Ui, the catalog and the output, so it must not outlive them. It
    // appends to `out` and leaves earlier commands alone.
    ControlPainter(Ui& ui, const SpriteCatalog& catalog, Rect screen,
                   std::vector<DrawCommand>& out)
        : ui_(ui), catalog_(catalog), screen_(screen), out_(out) {}

    // Called for one control with its laid-out frame; a null `clip` means that the screen alone
    // bounds it.
    void operator()(GameObject& obj, const UiFrame& frame, const Rect* clip) {
        // Scaled to nothing (a closed panel), a control shows nothing, not even its text.
        if (frame.scale.x == 0 || frame.scale.y == 0) return;
        const Rect rect = frame.screenRect();
        // Used for culling; the commands carry the clip itself, not this intersection.
        const Rect visible = clip ? intersect(*clip, screen_) : screen_;
        if (!rect.overlaps(visible)) return;
        std::optional<Rect> clipRect;
        if (clip) clipRect = *clip;
        Color tint;
        // A disabled button leaves the tint at Color's default.
        if (const UiButton* b = obj.get<UiButton>(); b && b->enabled()) tint = b->tint();
        // Components are painted in the order they were added, so a later image or text covers an
        // earlier one.
        for (auto& c : obj.components()) {
            if (!c->enabled()) continue;
            if (auto* image = dynamic_cast<const UiImage*>(c.get()))
                paint(*image, obj, frame, rect, tint, clipRect);
            else if (auto* text = dynamic_cast<const UiText*>(c.get()))
                paint(*text, frame, rect, clipRect);
        }
    }

private:
    void paint(const UiImage& image, const GameObject& obj, const UiFrame& frame, Rect rect,
               Color tint, const std::optional<Rect>& clip) {
        SpriteDraw d;
        d.color = image.color * tint;
        d.color.a *= frame.opacity;
        if (d.color.a <= 0) return;
        const SpriteInfo* art = nullptr;
        // An empty name is not an error: it draws a plain rectangle of the colour, with `art` left
        // null.
        if (!image.sprite.empty() && !(art = catalog_.find(image.sprite))) {
            ui_.reportMissingSprite(image.sprite);
            return;
        }
        d.sprite = image.sprite;
        d.dest = rect;
        const UiRect* layout = obj.get<UiRect>();
        const Vec2 pivot = layout ? layout->pivot : Vec2{0.5f, 0.5f};
        d.flipX = frame.scale.x < 0;
        // Under a mirrored scale the pivot is measured from the other side, as for world sprites.
        d.pivot = {(d.flipX ? 1 - pivot.x : pivot.x) * rect.w, pivot.y * rect.h};
        d.rotation = -obj.localRotation().z;
        d.fill = image.fill;
        d.fillAmount = std::clamp(image.fillAmount, 0.f, 1.f);
        const bool bordered = art && (art->slice[0] > 0 || art->slice[1] > 0 ||
                                      art->slice[2] > 0 || art->slice[3] > 0);
        // A partly filled image is drawn unsliced even if its art has borders.
        if (bordered && image.fill == FillMethod::None) {
            d.sliced = true;
            // The smaller axis decides, so a control scaled (2, 0.5) draws its borders at half
            // size.
            d.sliceScale = std::min(std::abs(frame.scale.x), std::abs(frame.scale.y));
        }
        out_.push_back({std::move(d), clip});
    }

    void paint(const UiText& text, const UiFrame& frame, Rect rect,
               const std::optional<Rect>& clip) {
        if (text.text.empty() || text.color.a * frame.opacity <= 0) return;
        TextDraw t;
        t.text = text.text;
        t.box = rect;
        const float scale = std::abs(frame.scale.y);
        // A font below the floor is raised to it before scaling, so fontPx cannot fall under the
        // minFontPx set next.
        t.fontPx = std::max(text.fontPx, Ui::kMinTextPx) * scale;
        t.minFontPx = Ui::kMinTextPx * scale;
        t.maxLines = text.maxLines;
        t.color = text.color;
        t.color.a *= frame.opacity;
        t.bold = text.bold;
        t.align = text.align;
        t.outline = text.outline;
        out_.push_back({std::move(t), clip});
    }

    Ui& ui_;
    const SpriteCatalog& catalog_;
    Rect screen_;
    std::vector<DrawCommand>& out_;
};

Rect screenOf(const Ui& ui) { return {0, 0, ui.screenSize().x, ui.screenSize().y}; }

}  // namespace

void buildDrawList(Engine& engine, const SpriteCatalog& catalog, DrawList& out) {
    Ui& ui = engine.ui();
    // clear() keeps the capacity, so a list reused from frame to frame seldom allocates.
    out.commands.clear();
    out.commands.reserve(ui.sprites.items().size() + ui.worldTexts.items().size() + 256);
    // Reset first, because a reused list may hold the last camera's background and there may be no
    // camera now.
    out.clearColor = DrawList{}.clearColor;
    const Rect screen = screenOf(ui);
    if (const Camera* camera = ui.mainCamera()) {
        out.clearColor = camera->background;
        addWorld(ui, *camera, catalog, screen, out);
    }
    ControlPainter painter(ui, catalog, screen, out.commands);
    for (const Canvas* canvas : ui.canvasesInOrder()) {
        walkCanvas(ui, *canvas, painter);
        // Appended before the next canvas is walked, so leaving views cover their own canvas but
        // stay under the later ones.
        ui.viewFades().appendLeaving(out.commands, canvas);
    }
    // Those passed with no canvas come last, over everything else.
    ui.viewFades().appendLeaving(out.commands, nullptr);
}

// Appends to `out` without clearing it; the caller supplies the frame and clip that a canvas walk
// would otherwise provide.
void paintControl(Ui& ui, const SpriteCatalog& catalog, GameObject& control, const UiFrame& frame,
                  const Rect* clip, std::vector<DrawCommand>& out) {
    ControlPainter(ui, catalog, screenOf(ui), out)(control, frame, clip);
}

// Starts from an empty list on each call; the overload above spares that by reusing the caller's.
DrawList buildDrawList(Engine& engine, const SpriteCatalog& catalog) {
    DrawList out;
    buildDrawList(engine, catalog, out);
    return out;
}

}  // namespace farm
