#include "game/frontend/PlayerOptions.h"

#include "game/core/PlayerSettings.h"
#include "game/frontend/ControllerSound.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {
void rebuild(Engine& e) {
    if (ControllerSound* s = ControllerSound::sound()) s->Sound2(0);
    e.loadScene(e.sceneIndex());
}
}  // namespace

void PlayerOptions::nextTextSize() {
    PlayerSettings settings(engine());
    settings.setTextSize(settings.nextTextSize());
    rebuild(engine());
}

void PlayerOptions::toggleMotion() {
    PlayerSettings settings(engine());
    settings.setReducedMotion(!settings.reducedMotion());
    rebuild(engine());
}

void applyPlayerOptions(Engine& e) {
    const PlayerSettings settings(e);
    e.ui().setControlScale(float(settings.textSize()) / 100.f);
    e.services().reducedMotion = settings.reducedMotion();
}

}  // namespace farm
