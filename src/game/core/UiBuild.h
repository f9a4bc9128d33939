#pragma once
// Small helpers that lay out screen controls for the scene builders, in reference pixels
// (1920 × 1080, origin top-left, y down).
#include <string>

#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm::uibuild {

/// A control pinned at `anchor` of its parent (pivot there too), moved by `pos`, `size` big.
inline GameObject& control(Engine& e, std::string name, GameObject& parent, Vec2 anchor,
                           Vec2 pos, Vec2 size) {
    GameObject& o = e.create(std::move(name), &parent);
    UiRect& r = o.add<UiRect>();
    r.anchorAt(anchor);
    r.size = size;
    r.setAnchoredPosition(pos);
    return o;
}

/// A control stretched over its parent.
inline GameObject& filling(Engine& e, std::string name, GameObject& parent) {
    GameObject& o = e.create(std::move(name), &parent);
    o.add<UiRect>().fillParent();
    return o;
}

inline UiImage& image(GameObject& o, std::string sprite, bool blocks = true) {
    UiImage& img = o.add<UiImage>(std::move(sprite));
    img.raycastTarget = blocks;
    return img;
}

inline UiText& text(GameObject& o, std::string s, float px, bool outline,
                    Color color = Color::rgba8(0xff, 0xff, 0xff)) {
    UiText& t = o.add<UiText>(std::move(s));
    t.fontPx = px;
    t.bold = true;
    t.outline = outline;
    t.color = color;
    return t;
}

inline constexpr Vec2 kCentre{0.5f, 0.5f};
/// Kept free around a dialog's panel, reference px: on a narrow canvas (an upright phone at the
/// larger text sizes) the panel is scaled down to fit within it (UiRect::fitMargin).
inline constexpr float kDialogFitMargin = 40;
inline const Color kUiBrown = Color::rgba8(0x7b, 0x4a, 0x26);

}  // namespace farm::uibuild
