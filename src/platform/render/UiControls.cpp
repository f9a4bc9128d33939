// Behaviour of the screen controls that goes beyond their fields.
#include <algorithm>
#include <stdexcept>

#include "platform/render/ScrollList.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiLayout.h"

namespace farm {

void UiImage::setNativeSize() {
    UiRect* rect = gameObject().get<UiRect>();
    if (!rect)
        throw std::logic_error("UiImage::setNativeSize on '" + gameObject().name() +
                               "': the object has no UiRect; add one before sizing it");
    if (const SpriteInfo* art = engine().ui().catalog().find(sprite)) rect->size = art->size;
    else engine().ui().reportMissingSprite(sprite);
}

// Not interactable is tested first, so a button switched off while held turns grey at once.
Color UiButton::tint() const {
    if (!interactable) return kDisabledTint;
    if (engine().ui().pressedButton() == this) return kPressedTint;
    return {};
}

// Uses the first child when the content reference yields no object; dragBy() checks the result for
// null.
GameObject* ScrollList::contentObject() const {
    if (GameObject* c = content.get()) return c;
    return gameObject().child(0);
}

void ScrollList::dragBy(Vec2 screenDelta) {
    GameObject* target = contentObject();
    auto viewport = frameOf(engine().ui(), gameObject());
    if (!target || !viewport || viewport->scale.x == 0 || viewport->scale.y == 0) return;
    const bool vertical = axis == Axis::Vertical;
    // Screen pixels become viewport units: at scale 0.5 a 30 px drag moves the content by 60.
    const float delta = vertical ? screenDelta.y / viewport->scale.y
                                 : screenDelta.x / viewport->scale.x;
    // Keep the content over the whole viewport; content shorter than it rests at the start.
    UiPlacement placed = placeInParent(viewport->size, *target);
    // Measured at the laid-out edge, since anchors and pivot can place it away from the local
    // position.
    const float start = vertical ? placed.topLeft.y : placed.topLeft.x;
    const float length = vertical ? placed.size.y * std::abs(placed.scale.y)
                                  : placed.size.x * std::abs(placed.scale.x);
    const float view = vertical ? viewport->size.y : viewport->size.x;
    // View 300 and length 900 keep the start within -600..0. Length 200 gives min(0, 100) = 0, so
    // both bounds are 0; the min also keeps them in the order std::clamp requires.
    const float moved = std::clamp(start + delta, std::min(0.f, view - length), 0.f);
    // Adding only the difference keeps the offset due to anchors and pivot.
    Vec3 pos = target->localPosition();
    (vertical ? pos.y : pos.x) += moved - start;
    target->setLocalPosition(pos);
}

}  // namespace farm
