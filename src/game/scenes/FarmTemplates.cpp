/*
 * Makes templates that pair a name with a function filling a new object. The plot takes its look
 * from the content, while the effect also starts its own tween and timed removal.
 */
#include "game/scenes/FarmTemplates.h"

#include "game/core/CellOccupant.h"
#include "game/scenes/GameContent.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {
// Small enough to touch only the cell under the plot's centre.
constexpr float kProbeRadius = 0.12f;
constexpr int kEffectOrderAbove = 5000;
}  // namespace

Template fieldPlotTemplate(const GameContent& content) {
    const int kind = content.kindOf(KindClass::FieldPlot);
    const auto& looks = content.kinds()[size_t(kind)].looks;
    // Calling front() on an empty list is undefined, so a kind without looks gets an empty sprite
    // name. The lambda copies the string and needs no content later.
    std::string bare = looks.empty() ? std::string() : looks.front();
    return {"FieldPlot", [bare](GameObject& root) {
                root.add<SpriteRenderer>(bare);
                root.add<Collider>(CircleShape{kProbeRadius, {}}, true);
                root.add<CellOccupant>().ignoreWhilePanelOpen = true;
            }};
}

Template effectTemplate(std::string name, std::string sprite, double seconds) {
    return {std::move(name), [sprite, seconds](GameObject& root) {
                root.add<SpriteRenderer>(sprite).order = kEffectOrderAbove;
                Engine& engine = root.engine();
                root.setLocalScale({0.5f, 0.5f, 1});
                // Growth takes 60% of the lifetime: with `seconds` at 1, full size comes at 0.6.
                engine.tweens().add(root, TweenManager::Property::LocalScale, {1, 1, 1},
                                    seconds * 0.6, Ease::OutBounce, engine.scheduler().now());
                engine.destroy(&root, seconds);
            }};
}

}  // namespace farm
