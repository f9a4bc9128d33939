/*
 * Builds small self-removing scene objects from templates. A template only holds a name and a
 * function that fills in a new root; sprites, tweens and the timed destruction are set up when it
 * is instantiated. No caller has to clean up, as destroying the root takes its children along.
 */
#include "game/core/EffectTemplate.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {

namespace {
constexpr int kEffectOrderAbove = 5000;
constexpr double kRiseSeconds = 1.0;
constexpr Vec3 kRiseTo{0, 1.1f, 0};
constexpr Vec3 kCountBeside{0.55f, 0.1f, 0};  // "+1" at the picture's right shoulder
const Color kCountColour = Color::rgba8(0xff, 0xcf, 0x3f);
}  // namespace

Template effectTemplate(std::string name, std::string sprite, double seconds) {
    // Sprite and duration are captured by value, because the function runs after this call has
    // returned.
    return {std::move(name), [sprite, seconds](GameObject& root) {
                root.add<SpriteRenderer>(sprite).order = kEffectOrderAbove;
                Engine& engine = root.engine();
                root.setLocalScale({0.5f, 0.5f, 1});
                // Growth takes 60% of the life: with 1 s it lasts 0.6 s, leaving 0.4 s at full
                // size.
                engine.tweens().add(root, TweenManager::Property::LocalScale, {1, 1, 1},
                                    seconds * 0.6, Ease::OutBounce, engine.scheduler().now());
                engine.destroy(&root, seconds);
            }};
}

Template risingProduct() {
    return {"ProductPopup", [](GameObject& root) {
                Engine& e = root.engine();
                GameObject& picture = e.create("picture", &root);  // first child
                picture.add<SpriteRenderer>().order = kEffectOrderAbove;
                picture.setLocalScale({0.6f, 0.6f, 1});
                // A child of the picture, not of the root, so "+1" rises and grows with it.
                GameObject& count = e.create("count", &picture);
                count.setLocalPosition(kCountBeside);
                WorldText& plusOne = count.add<WorldText>("+1");
                plusOne.fontSize = 0.45f;
                plusOne.width = 1;
                plusOne.color = kCountColour;
                const double now = e.scheduler().now();
                // Moves the picture within the root, so the rise is relative to wherever the popup
                // was placed. It ends after 0.8 s, leaving 0.2 s at rest.
                e.tweens().add(picture, TweenManager::Property::LocalPosition, kRiseTo,
                               kRiseSeconds * 0.8, Ease::OutQuad, now);
                e.tweens().add(picture, TweenManager::Property::LocalScale, {1, 1, 1},
                               kRiseSeconds * 0.8, Ease::OutBounce, now);
                e.destroy(&root, kRiseSeconds);
            }};
}

void showRisingProduct(Engine& engine, const Template& popup, Vec3 at, const std::string& icon) {
    // With an empty template nothing is created.
    if (!popup) return;
    GameObject& p = engine.instantiate(popup, at);
    if (GameObject* picture = p.child(0))
        if (auto* s = picture->get<SpriteRenderer>()) s->sprite = icon;
}

}  // namespace farm
