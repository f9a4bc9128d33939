/*
 * Each button stores its new value first and then rebuilds the scene; applyPlayerOptions hands the
 * stored values to the UI and the services.
 */
#include "game/frontend/PlayerOptions.h"

#include "game/core/PlayerSettings.h"
#include "game/frontend/BtSetting.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"

namespace farm {

void PlayerOptions::nextTextSize() {
    PlayerSettings settings(engine());
    settings.setTextSize(settings.nextTextSize());
    rebuildForSetting(engine());
}

void PlayerOptions::toggleMotion() {
    PlayerSettings settings(engine());
    settings.setReducedMotion(!settings.reducedMotion());
    rebuildForSetting(engine());
}

void applyPlayerOptions(Engine& e) {
    const PlayerSettings settings(e);
    // The stored size is a percentage: 125 becomes a scale of 1.25.
    e.ui().setControlScale(float(settings.textSize()) / 100.f);
    e.services().reducedMotion = settings.reducedMotion();
}

}  // namespace farm
