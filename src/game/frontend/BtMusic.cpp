/*
 * Keeps the music channel and the button's picture in step with one stored switch: Start finds
 * both and applies the switch, and a click flips, stores and applies it again.
 */
#include "game/frontend/BtMusic.h"

#include "game/core/PlayerSettings.h"
#include "game/frontend/ControllerSound.h"
#include "game/frontend/MusicPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

void BtMusic::Start() {
    anh = gameObject().get<UiImage>();
    const MusicPlayer* player = nhacnen ? nhacnen->get<MusicPlayer>() : nullptr;
    // With no player the channel stays null and apply changes only the picture.
    loanen = player ? player->channel() : nullptr;
    apply();
}

void BtMusic::click() {
    if (ControllerSound* s = ControllerSound::sound()) s->Sound2(0);
    onMusic = !onMusic;
    PlayerSettings(engine()).setMusic(onMusic);
    apply();
}

void BtMusic::apply() {
    if (loanen) loanen->setEnabled(onMusic);
    if (anh) anh->sprite = onMusic ? bat : tat;
}

}  // namespace farm
