#pragma once
// The game's sound effects: five channels and one shared table of clips. Every sound is a
// channel and an index into the table (channel 2, index 0 is the general click). A channel
// holds one clip: playing a sound on it stops what it was playing. Channel 4 also carries the
// looping sound of effects, which all share it.
#include <vector>

#include "game/core/FarmHooks.h"
#include "game/core/FarmRun.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Component.h"

namespace farm {

class ControllerSound final : public Component, public SoundEffects {
public:
    /// The controller of the running scene, taken at its start-up step; each scene's replaces
    /// the previous one's.
    static ControllerSound* sound() { return FarmRun::find<ControllerSound>(); }

    /// Channels 1 to 5; 1 and 2 are always there, a scene may leave 3 to 5 out (null).
    AudioChannel* loa1 = nullptr;
    AudioChannel* loa2 = nullptr;
    AudioChannel* loa3 = nullptr;
    AudioChannel* loa4 = nullptr;
    AudioChannel* loa5 = nullptr;
    /// Every effect clip; a sound id is an index into it.
    std::vector<ClipId> amthanh;

    /// Start-up: takes `sound` and provides the farm core's SoundEffects.
    void Start() override;
    void OnDestroy() override;

    /// Puts clip `id` on channel 1, 2, 3 or 5 and plays it from the start.
    void Sound1(int id) { playOn(loa1, id); }
    void Sound2(int id) { playOn(loa2, id); }
    void Sound3(int id) { playOn(loa3, id); }
    void Sound5(int id) { playOn(loa5, id); }
    /// Puts clip `id` on channel 4, without looping, and plays it.
    void Sound4(int id);
    /// On: clip `id` loops on channel 4. Off: channel 4 pauses and stops looping, whichever
    /// clip it holds.
    void Amthanhhieuhung(int id, bool onoff);
    /// Switches every present channel off (nothing plays) or back on (nothing replays).
    void tatamthanh() { setChannelsEnabled(false); }
    void batamthanh() { setChannelsEnabled(true); }

    /// Sound1 … Sound5 by number; anything else is logged.
    void play(int channel, int id) override;

private:
    /// The clip of a sound id, or kNoClip (logged) for an id the table does not hold.
    ClipId clipOf(int id) const;
    void playOn(AudioChannel* channel, int id);
    void setChannelsEnabled(bool on);

};

}  // namespace farm
