#include "game/crops/FruitTreeTemplate.h"

#include "game/content/GameContent.h"
#include "game/core/MapObjectParts.h"
#include "game/crops/CayAnQua.h"
#include "game/crops/GocCayAnQua.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

// The canopy, from the trunk's foot (art: 160 × 214 px, the foot 190 px down).
constexpr BoxShape kCanopy{{1.4f, 1.6f}, {0, 1.0f}};
constexpr Vec3 kClockAt{0, 2.1f, 0};
constexpr Vec3 kMarkerAt{0.45f, 1.6f, 0};  // the bubble's tip, on the crown's top right
constexpr double kEffectSeconds = 0.9;
constexpr double kFlightSeconds = 0.7;
constexpr int kEffectOrder = 5000;  // above everything on the map

}  // namespace

Template fruitPickEffect(const std::string& fruit) {
    return {"FruitPickEffect", [fruit](GameObject& root) {
                Engine& e = root.engine();
                const double now = e.scheduler().now();
                GameObject& burst = e.create("burst", &root);
                burst.add<SpriteRenderer>("effects/pick_sparkle").order = kEffectOrder;
                burst.setLocalScale({0.4f, 0.4f, 1});
                e.tweens().add(burst, TweenManager::Property::LocalScale, {1.1f, 1.1f, 1},
                               kFlightSeconds, Ease::OutQuad, now);
                // Three fruit fly up and apart, the middle one highest.
                for (const Vec3 to :
                     {Vec3{-0.5f, 0.8f, 0}, Vec3{0, 1.15f, 0}, Vec3{0.5f, 0.8f, 0}}) {
                    GameObject& f = e.create("fruit", &root);
                    f.add<SpriteRenderer>(fruit).order = kEffectOrder + 1;
                    f.setLocalScale({0.7f, 0.7f, 1});
                    e.tweens().add(f, TweenManager::Property::LocalPosition, to, kFlightSeconds,
                                   Ease::OutQuad, now);
                    e.tweens().add(f, TweenManager::Property::LocalScale, {1.1f, 1.1f, 1},
                                   kFlightSeconds, Ease::OutQuad, now);
                }
                e.destroy(&root, kEffectSeconds);
            }};
}

Template fruitTreeTemplate(const KindDef& kind) {
    const FruitTreeDef rules = kind.fruitTree;
    std::array<std::string, 3> looks;
    for (size_t i = 0; i < looks.size() && i < kind.looks.size(); ++i) looks[i] = kind.looks[i];
    Template effect = fruitPickEffect(rules.fruit);
    return {"FruitTree", [rules, looks, effect](GameObject& root) {
                Engine& e = root.engine();
                // No art of its own: the sprite gives the base the tree's rank under the pointer.
                root.add<SpriteRenderer>();
                root.add<Collider>(cellArea(), true);
                Collider& canopy = root.add<Collider>(kCanopy, true);
                canopy.setEnabled(false);
                canopy.probed = false;  // it reaches over the cells behind: not standing there

                GameObject& tree = e.create("GocCayAnQua.treee", &root);  // first child
                tree.add<SpriteRenderer>(looks[0]);
                GameObject& clock = countdownClock(e, "CayAnQua.Clock", root, kClockAt);

                GameObject& marker =
                    readyBubble(e, "GocCayAnQua.readyMarker", root, kMarkerAt, rules.fruit, 1);

                GocCayAnQua& base = root.add<GocCayAnQua>();
                base.boxtren = &canopy;
                base.readyMarker = &marker;
                CayAnQua& cycle = tree.add<CayAnQua>();
                cycle.ImgCay = looks;
                cycle.efect = effect;
                cycle.rules = rules;
                cycle.Clock = &clock;
            }};
}

}  // namespace farm
