#include "game/crops/FieldPlotTemplate.h"

#include "game/content/GameContent.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/EffectTemplate.h"
#include "game/core/FarmLayout.h"
#include "game/core/MoveObjAll.h"
#include "game/crops/RuongCS.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {

namespace {

// The plot's area: its cell's diamond drawn in by this fraction of a cell on every side, so
// that it overlaps its own cell only (and, after a drop, anything standing on that cell), never
// a neighbour. It is also what a tap on the plot must hit.
constexpr float kAreaInset = 0.08f;
// Above every plot and crop of the map (those draw at a few hundred).
constexpr int kBadgeOrder = 4000;
constexpr Vec3 kLoadAt{0, 0.62f, 0};    // the hoe badge, over the soil
constexpr Vec3 kClockAt{0, 1.05f, 0};   // the clock, over a grown crop
constexpr float kClockScale = 0.72f;    // the badge art is 2.2 units wide: about one cell here
// The time sits right of the clock face drawn in the badge's left part (art px / 100).
constexpr Vec3 kTimeAt{0.3f, 0.01f, 0};

PolygonShape cellArea() {
    const float halfW = layout::kCellWidth / 2 * (1 - 2 * kAreaInset);
    const float halfH = layout::kCellHeight / 2 * (1 - 2 * kAreaInset);
    return PolygonShape{{{0, halfH}, {halfW, 0}, {0, -halfH}, {-halfW, 0}}};
}

Template moveMarker() {
    return {"MoveObjAll.effectmove", [](GameObject& root) {
                auto& sprite = root.add<SpriteRenderer>("ui/move_arrows");
                sprite.setSortingLayer("move");
                sprite.order = kBadgeOrder;
            }};
}

GameObject& badge(Engine& e, const char* name, GameObject& parent, Vec3 at, const char* art) {
    GameObject& o = e.create(name, &parent);
    o.setLocalPosition(at);
    o.add<SpriteRenderer>(art).order = kBadgeOrder;
    return o;
}

}  // namespace

Template fieldPlotTemplate(const GameContent& content) {
    Template harvest = effectTemplate("HarvestEffect", "effects/harvest", 0.8);
    Template shovel = effectTemplate("ShovelEffect", "effects/shovel", 1.0);
    const auto& looks = content.kinds()[size_t(content.kindOf(KindClass::FieldPlot))].looks;
    return {"FieldPlot", [looks, harvest, shovel](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(looks.empty() ? std::string() : looks.front());
                root.add<Collider>(cellArea(), true);
                e.create("RuongCS.tree", &root).add<SpriteRenderer>();  // first child: the crop

                GameObject& load = badge(e, "RuongCS.load", root, kLoadAt, "plots/till_indicator");
                load.setActive(false);

                GameObject& clock = e.create("RuongCS.Clock", &root);
                clock.setLocalPosition(kClockAt);
                GameObject& face = badge(e, "DongHoAllGame.dongho", clock, {}, "ui/clock_badge");
                face.setLocalScale({kClockScale, kClockScale, 1});
                GameObject& time = e.create("DongHoAllGame.txtShow", &face);
                time.setLocalPosition(kTimeAt);
                WorldText& text = time.add<WorldText>();
                text.fontSize = 0.36f;
                text.width = 1.5f;
                text.color = Color::rgba8(0x7b, 0x4a, 0x26);
                text.outline = false;
                DongHoAllGame& countdown = clock.add<DongHoAllGame>();
                countdown.dongho = &face;
                countdown.txtShow = &time;

                root.add<MoveObjAll>().imgmuiten = moveMarker();
                RuongCS& plot = root.add<RuongCS>();
                plot.imgdat = looks;
                plot.load = &load;
                plot.Clock = &clock;
                plot.effect = harvest;
                plot.xeng = shovel;
            }};
}

}  // namespace farm
