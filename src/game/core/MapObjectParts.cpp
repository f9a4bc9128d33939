#include "game/core/MapObjectParts.h"

#include "game/core/BadgeGrowth.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/FarmLayout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {

namespace {

constexpr float kAreaInset = 0.08f;  // of a cell, on every side
constexpr float kClockScale = 0.72f;  // the badge art is 2.2 units wide: about one cell here
// The time starts right of the clock face drawn in the badge's left part (art px / 100),
// aligned to that edge; the badge grows with it where the map's smallest text is larger.
constexpr float kTimeWidth = 1.5f;
constexpr Vec3 kTimeAt{-0.36f + kTimeWidth / 2, 0.01f, 0};
constexpr Vec3 kBubbleItemAt{0, 0.355f, 0};  // the middle of the bubble's round, from its tip

}  // namespace

PolygonShape cellArea() {
    const float halfW = layout::kCellWidth / 2 * (1 - 2 * kAreaInset);
    const float halfH = layout::kCellHeight / 2 * (1 - 2 * kAreaInset);
    return PolygonShape{{{0, halfH}, {halfW, 0}, {0, -halfH}, {-halfW, 0}}};
}

GameObject& badge(Engine& e, const char* name, GameObject& parent, Vec3 at, const char* art) {
    GameObject& o = e.create(name, &parent);
    o.setLocalPosition(at);
    o.add<SpriteRenderer>(art).order = kBadgeOrder;
    return o;
}

GameObject& readyBubble(Engine& e, const char* name, GameObject& parent, Vec3 tip,
                        const std::string& item, float itemScale) {
    GameObject& bubble = badge(e, name, parent, tip, "ui/ready_bubble");
    GameObject& picture = badge(e, "item", bubble, kBubbleItemAt, item.c_str());
    picture.get<SpriteRenderer>()->order = kBadgeOrder + 1;
    picture.setLocalScale({itemScale, itemScale, 1});
    bubble.setActive(false);
    return bubble;
}

GameObject& countdownClock(Engine& e, const char* name, GameObject& parent, Vec3 at) {
    GameObject& clock = e.create(name, &parent);
    clock.setLocalPosition(at);
    GameObject& face = badge(e, "DongHoAllGame.dongho", clock, {}, "ui/clock_badge");
    face.setLocalScale({kClockScale, kClockScale, 1});
    GameObject& time = e.create("DongHoAllGame.txtShow", &face);
    time.setLocalPosition(kTimeAt);
    WorldText& text = time.add<WorldText>();
    text.fontSize = 0.36f;
    text.width = kTimeWidth;
    text.align = TextAlign::Left;
    text.color = Color::rgba8(0x7b, 0x4a, 0x26);
    text.outline = false;
    // With its badge, not after every sprite: an older clock's time must not print over a
    // newer clock's badge.
    text.sorting.emplace().order = kBadgeOrder;
    DongHoAllGame& countdown = clock.add<DongHoAllGame>();
    countdown.dongho = &face;
    countdown.txtShow = &time;
    clock.add<BadgeGrowth>().label = &text;
    return clock;
}

void showMoveMarker(ObjectRef& marker, const Template& tmpl, GameObject& owner) {
    if (GameObject* m = marker.get()) {
        m->setActive(true);
    } else if (tmpl) {
        GameObject& m = owner.engine().instantiate(tmpl, owner.position(), {}, &owner);
        m.setLocalScale({1, 1, 1});
        marker = &m;
    }
}

void shovelPuff(Engine& e, const Template& xeng, Vec3 at, double seconds) {
    if (!xeng) return;
    e.destroy(&e.instantiate(xeng, {at.x, at.y, 0}), seconds);
}

Template moveMarker() {
    return {"MoveObjAll.effectmove", [](GameObject& root) {
                auto& sprite = root.add<SpriteRenderer>("ui/move_arrows");
                sprite.setSortingLayer("move");
                sprite.order = kBadgeOrder;
            }};
}

}  // namespace farm
