#include "game/core/ExpBarReadout.h"

#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "platform/input/Input.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"

namespace farm {

std::string ExpBarReadout::format(int now, int target) {
    return std::to_string(now) + " / " + std::to_string(target);
}

void ExpBarReadout::Update() {
    GameObject* shown = label.get();
    if (!shown) return;
    const Input& input = engine().input();
    const auto bar = engine().ui().screenRect(gameObject());
    // A finger held on the bar is about to tap it; a held mouse drags the map: neither rests.
    const bool resting = bar && !input.pointerHeld() && bar->contains(input.pointerScreen());
    const ConTrollerExpLv* levels = ConTrollerExpLv::Instance();
    shown->setActive(resting && levels);
    if (!resting || !levels) return;
    if (UiText* text = shown->get<UiText>()) text->text = format(levels->number[1], levels->number[2]);
}

}  // namespace farm
