/*
 * Looks up the named clip and starts it looping on the shared music channel, doing nothing without
 * an audio service and only logging a warning when the clip is unknown.
 */
#include "game/frontend/MusicPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace farm {

AudioChannel* MusicPlayer::channel() const {
    AudioSystem* audio = engine().services().audio;
    return audio ? &audio->music() : nullptr;
}

void MusicPlayer::Start() {
    AudioChannel* music = channel();
    if (!music) return;
    const ClipId id = engine().audio().findClip(clip);
    if (id == kNoClip) {
        engine().log().warn("sound", "no music clip named '" + clip + "'");
        return;
    }
    // Set up before play, so the channel starts with this clip.
    music->setClip(id);
    music->setLoop(true);
    music->setPlayOnEnable(true);
    music->play();
}

}  // namespace farm
