/*
 * Turns a sound id into a clip and plays it on one of the scene's channels. Start registers the
 * object as the scene's controller and as the farm core's sound provider; calls from the core then
 * arrive at play, which routes them by channel number. The clip is looked up before the channel is
 * touched, so an unknown id leaves the current sound running.
 */
#include "game/frontend/ControllerSound.h"

#include <string>

#include "game/core/FarmHooks.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace farm {

void ControllerSound::Start() {
    FarmRun& run = FarmRun::of(engine());
    run.claim(*this);
    run.hooks.sounds = this;
}

void ControllerSound::OnDestroy() {
    // Once another controller has claimed the place, the hook is no longer this one's to clear.
    if (sound() != this) return;
    FarmHooks::forget(farmHooks().sounds, static_cast<SoundEffects*>(this));
}

ClipId ControllerSound::clipOf(int id) const {
    if (id >= 0 && size_t(id) < amthanh.size()) return amthanh[size_t(id)];
    engine().log().warn("sound", "no sound " + std::to_string(id) + " (there are " +
                                     std::to_string(amthanh.size()) + ")");
    return kNoClip;
}

void ControllerSound::playOn(AudioChannel* channel, int id) {
    if (!channel) return;
    const ClipId clip = clipOf(id);
    // Also met for an id inside the table: buildSound stores kNoClip for a missing clip, which
    // keeps the later ids in place.
    if (clip == kNoClip) return;
    channel->setClip(clip);
    channel->play();
}

void ControllerSound::Sound4(int id) {
    if (!loa4) return;
    const ClipId clip = clipOf(id);
    if (clip == kNoClip) return;
    loa4->setClip(clip);
    // A looping effect may have left the loop flag set on this channel.
    loa4->setLoop(false);
    loa4->play();
}

void ControllerSound::Amthanhhieuhung(int id, bool onoff) {
    if (!loa4) return;
    if (!onoff) {
        loa4->pause();
        loa4->setLoop(false);
        return;
    }
    const ClipId clip = clipOf(id);
    if (clip == kNoClip) return;
    loa4->setClip(clip);
    loa4->play();
    loa4->setLoop(true);
}

void ControllerSound::setChannelsEnabled(bool on) {
    for (AudioChannel* c : {loa1, loa2, loa3, loa4, loa5})
        if (c) c->setEnabled(on);
}

void ControllerSound::play(int channel, int id) {
    switch (channel) {
    case 1: Sound1(id); break;
    case 2: Sound2(id); break;
    case 3: Sound3(id); break;
    case 4: Sound4(id); break;
    case 5: Sound5(id); break;
    default:
        engine().log().warn("sound", "no sound channel " + std::to_string(channel));
    }
}

}  // namespace farm
