/*
 * Builds the recipe that assembles a field plot: soil sprite, collider, crop child and overlays,
 * then the move component and RuongCS wired to them. The looks and both effects are copied into
 * the builder, so it holds no reference to the content once made. RuongCS finds its crop by child
 * position and its overlays by the references set here.
 */
#include "game/crops/FieldPlotTemplate.h"

#include "game/content/GameContent.h"
#include "game/core/EffectTemplate.h"
#include "game/core/MapObjectParts.h"
#include "game/core/MoveObjAll.h"
#include "game/crops/RuongCS.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

constexpr Vec3 kLoadAt{0, 0.62f, 0};   // the hoe badge, over the soil
constexpr Vec3 kClockAt{0, 1.05f, 0};  // the clock, over a grown crop
constexpr Vec3 kReadyAt{0.35f, 1.05f, 0};     // the ready bubble's tip, over the crop's right
constexpr float kReadyCropScale = 0.45f;

}  // namespace

Template fieldPlotTemplate(const GameContent& content) {
    Template harvest = effectTemplate("HarvestEffect", "effects/harvest", 0.8);
    Template shovel = effectTemplate("ShovelEffect", "effects/shovel", 1.0);
    const auto& looks = content.kinds()[size_t(content.kindOf(KindClass::FieldPlot))].looks;
    return {"FieldPlot", [looks, harvest, shovel](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(looks.empty() ? std::string() : looks.front());
                root.add<Collider>(cellArea(), true);
                // Must be created before the badge, clock and bubble: RuongCS::Awake takes child 0
                // as the crop, and another first child would receive the crop's looks.
                e.create("RuongCS.tree", &root).add<SpriteRenderer>();  // first child: the crop

                GameObject& load = badge(e, "RuongCS.load", root, kLoadAt, "plots/till_indicator");
                load.setActive(false);
                GameObject& clock = countdownClock(e, "RuongCS.Clock", root, kClockAt);
                // The bubble starts with no crop look; RuongCS::showReady fills it in.
                GameObject& ready =
                    readyBubble(e, "RuongCS.readyMarker", root, kReadyAt, "", kReadyCropScale);

                root.add<MoveObjAll>().imgmuiten = moveMarker();
                RuongCS& plot = root.add<RuongCS>();
                plot.imgdat = looks;
                plot.load = &load;
                plot.readyMarker = &ready;
                plot.Clock = &clock;
                plot.effect = harvest;
                plot.xeng = shovel;
            }};
}

}  // namespace farm
