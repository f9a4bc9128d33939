#pragma once
// Audio that makes no sound but keeps every channel's state, for headless runs, tests and
// machines without an audio device. It records what was started, so tests can assert what
// the player would have heard.
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace farm {

class SilentAudio : public AudioSystem {
public:
    struct Played {
        int channel;  // 0..4 effects, 5 the music
        ClipId clip;
        bool loop;
        friend bool operator==(const Played&, const Played&) = default;
    };

    /// The game's clip table (names and lengths), without synthesising any sound.
    SilentAudio();
    explicit SilentAudio(std::vector<ClipInfo> clips) : AudioSystem(std::move(clips)) {}

    bool silent() const override { return true; }
    /// Every start of a clip, oldest first.
    const std::vector<Played>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

protected:
    void startVoice(int channel, ClipId clip, bool loop) override {
        played_.push_back({channel, clip, loop});
    }
    void pauseVoice(int) override {}
    void resumeVoice(int) override {}
    void stopVoice(int) override {}
    void loopChanged(int, bool) override {}

private:
    std::vector<Played> played_;
};

}  // namespace farm
