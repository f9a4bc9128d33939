#include "game/core/EffectTemplate.h"

#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {
constexpr int kEffectOrderAbove = 5000;
}  // namespace

Template effectTemplate(std::string name, std::string sprite, double seconds) {
    return {std::move(name), [sprite, seconds](GameObject& root) {
                root.add<SpriteRenderer>(sprite).order = kEffectOrderAbove;
                Engine& engine = root.engine();
                root.setLocalScale({0.5f, 0.5f, 1});
                engine.tweens().add(root, TweenManager::Property::LocalScale, {1, 1, 1},
                                    seconds * 0.6, Ease::OutBounce, engine.scheduler().now());
                engine.destroy(&root, seconds);
            }};
}

}  // namespace farm
