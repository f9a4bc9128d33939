/*
 * Tells a panel's anchor at creation which controls to keep clear of, and at each showing switches
 * off the other active objects that carry an ObjectPanel.
 */
#include "game/core/ObjectPanel.h"

#include "platform/render/ScreenAnchor.h"
#include "platform/scene/Engine.h"

namespace farm {

void ObjectPanel::Awake() {
    ScreenAnchor* anchor = gameObject().get<ScreenAnchor>();
    GameObject* hud = engine().findAny("HUD");
    if (!anchor || !hud) return;
    anchor->below = below;
    // The panel may itself be a child of the HUD, and must not try to avoid itself.
    for (GameObject* control : hud->children())
        if (control != &gameObject()) anchor->avoid.emplace_back(control);
}

void ObjectPanel::OnEnable() {
    for (GameObject* o : engine().objects())
        if (o != &gameObject() && o->activeSelf() && o->get<ObjectPanel>()) o->setActive(false);
}

}  // namespace farm
