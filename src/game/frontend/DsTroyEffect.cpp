/*
 * Arranges the object's delayed removal before looking for a sound controller, so that the effect
 * still goes away in a scene that has none.
 */
#include "game/frontend/DsTroyEffect.h"

#include "game/frontend/ControllerSound.h"
#include "platform/scene/Engine.h"

namespace farm {

void DsTroyEffect::Start() {
    engine().destroy(&gameObject(), timeline);
    ControllerSound* s = ControllerSound::sound();
    if (!s) return;
    if (phanloaief) s->Amthanhhieuhung(idAm, true);
    else s->Sound3(idAm);
}

void DsTroyEffect::OnDestroy() {
    // A one-shot effect must not silence channel 4, which it never used.
    if (!phanloaief) return;
    if (ControllerSound* s = ControllerSound::sound()) s->Amthanhhieuhung(idAm, false);
}

}  // namespace farm
