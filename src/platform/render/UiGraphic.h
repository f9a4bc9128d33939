#pragma once
// The visible parts of a screen control: an image or a text filling the control's rectangle.
// They draw while enabled and shown, in the order of their objects in the canvas tree
// (parents before children, later siblings on top). A graphic with raycastTarget blocks the
// pointer over its rectangle: a press there reaches no map object.
#include <string>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace farm {

class UiGraphic : public Component {
public:
    Color color;
    bool raycastTarget;

protected:
    explicit UiGraphic(bool blocks) : raycastTarget(blocks) {}
};

/// A sprite stretched over the control. Art with slice borders draws 9-sliced (the borders
/// keep their reference size) unless filled. An empty sprite draws a plain rectangle of the
/// colour (dimming overlays, click blockers).
class UiImage final : public UiGraphic {
public:
    explicit UiImage(std::string sprite = {}) : UiGraphic(true), sprite(std::move(sprite)) {}

    std::string sprite;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1, used by the fill methods

    /// Sizes the control's UiRect to the art's natural size in reference pixels. Throws
    /// std::logic_error when the object has no UiRect; unknown art leaves the size as it is
    /// and is logged.
    void setNativeSize();
};

/// UTF-8 text laid out in the control's rectangle, wrapping at its width.
class UiText final : public UiGraphic {
public:
    explicit UiText(std::string text = {}) : UiGraphic(false), text(std::move(text)) {}

    std::string text;
    float fontPx = 32;  // reference px
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool outline = false;  // a dark outline so numbers read over the map
    int maxLines = 0;      // lines it may wrap into; 0: as many as the box holds
};

}  // namespace farm
