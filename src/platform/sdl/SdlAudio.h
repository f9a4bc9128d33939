#pragma once
// The game's audio channels on SDL_mixer: mixer channels 0..4 are the effect channels and 5
// the music's, each playing clips synthesised at start-up.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioSystem.h"

namespace farm {

class Log;

class SdlAudio final : public AudioSystem {
public:
    /// Opens the default audio device and synthesises the game's clips. Null with the reason
    /// in `*error` when there is no usable device.
    static std::unique_ptr<SdlAudio> open(std::string* error);
    ~SdlAudio() override;

    bool silent() const override { return false; }
    /// Whether SDL_mixer is sounding the channel now (a finished one-shot is not).
    bool sounding(int channel) const;

protected:
    void startVoice(int channel, ClipId clip, bool loop) override;
    void pauseVoice(int channel) override;
    void resumeVoice(int channel) override;
    void stopVoice(int channel) override;
    void loopChanged(int channel, bool loop) override;

private:
    SdlAudio();
    /// The clips are synthesised on a helper thread from start-up on; the first sound waits
    /// for them (if it comes that soon) and makes the mixer's chunks.
    bool clipsReady();
    struct Clip {
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
        Uint32 ms = 0;  // one pass
    };
    // When the clip on a channel started, less its paused time, so that ending a loop can
    // let the current pass finish.
    struct Voice {
        ClipId clip = kNoClip;
        Uint32 startedAt = 0, pausedAt = 0;
        bool paused = false;
    };
    std::future<std::vector<std::vector<int16_t>>> synthesis_;
    std::vector<Clip> clips_;
    Voice voices_[kChannels];
    bool deviceOpen_ = false;
};

/// SdlAudio when an audio device opens, else SilentAudio after one log line saying why.
std::unique_ptr<AudioSystem> openAudio(Log& log);

}  // namespace farm
