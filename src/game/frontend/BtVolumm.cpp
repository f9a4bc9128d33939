#include "game/frontend/BtVolumm.h"

#include "game/core/PlayerSettings.h"
#include "game/frontend/ControllerSound.h"
#include "platform/render/UiGraphic.h"

namespace farm {

namespace {
constexpr double kApplyDelay = 0.1;
}

void BtVolumm::OnEnable() {
    showanh = gameObject().get<UiImage>();
    startSequence(applyShortly());
}

Sequence BtVolumm::applyShortly() {
    co_await wait(kApplyDelay);
    apply();
}

void BtVolumm::click() {
    on = !on;
    PlayerSettings(engine()).setSound(on);
    apply();
    // After the switch, so it is heard only when sound has just come on.
    if (ControllerSound* s = ControllerSound::sound()) s->Sound2(0);
}

void BtVolumm::apply() {
    if (showanh) showanh->sprite = on ? bat : tat;
    ControllerSound* s = ControllerSound::sound();
    if (!s) return;
    if (on) s->batamthanh();
    else s->tatamthanh();
}

}  // namespace farm
