/*
 * Builds dialog pieces from the control, image and text helpers: each function makes a control
 * under the given parent, dresses it with a sprite or a text, and hands back the control or its
 * text so that the caller can adjust it further. Labels and icons are children of the piece they
 * belong to, so they are placed relative to it.
 */
#include "game/core/PanelParts.h"

#include "platform/render/UiButton.h"

namespace farm::uibuild {

GameObject& titleRibbon(Engine& e, GameObject& panel, const std::string& title) {
    GameObject& ribbon = control(e, "title", panel, {0.5f, 0}, {0, -58}, {620, 124});
    image(ribbon, "ui/title_ribbon", false);
    text(control(e, "text", ribbon, kCentre, {0, -6}, {520, 90}), title, 62, true);
    return ribbon;
}

GameObject& closeButton(Engine& e, std::string name, GameObject& panel,
                        std::function<void()> onClick) {
    GameObject& b = control(e, std::move(name), panel, {1, 0}, {36, -36}, {116, 116});
    image(b, "ui/btn_close");
    b.add<UiButton>().onClick = std::move(onClick);
    return b;
}

GameObject& labelButton(Engine& e, std::string name, GameObject& parent, Vec2 anchor, Vec2 pos,
                        Vec2 size, const char* sprite, const std::string& label, float px,
                        std::function<void()> onClick) {
    // The label's box is 40 narrower and 20 lower than the button: a 300 by 100 button leaves 260
    // by 80 for the text.
    GameObject& b = control(e, std::move(name), parent, anchor, pos, size);
    image(b, sprite);
    b.add<UiButton>().onClick = std::move(onClick);
    // A button's label keeps to one line, shrinking rather than wrapping.
    text(control(e, "label", b, kCentre, {0, -4}, {size.x - 40, size.y - 20}), label, px, true)
        .maxLines = 1;
    return b;
}

UiText& pricePill(Engine& e, GameObject& parent, int price, Vec2 size) {
    GameObject& pill = control(e, "price", parent, {0.5f, 1}, {0, -14}, size);
    image(pill, "ui/hud_pill", false);
    // The coin stands 8 taller than the pill. With a height of 50 it is 58 across, the label
    // starts 58 in and gets size.x - 70, so size.x must exceed size.y + 20.
    const float coin = size.y + 8;
    image(control(e, "coin", pill, {0, 0.5f}, {-6, 0}, {coin, coin}), "ui/coin", false);
    // Clear of the coin on its left, so a long price shrinks rather than running into it.
    GameObject& label = control(e, "text", pill, {0, 0.5f}, {coin, -2},
                                {size.x - coin - 12, size.y});
    return text(label, std::to_string(price), size.y * 0.62f, true);
}

}  // namespace farm::uibuild
