#pragma once
// The game's audio channels in a page, on the browser's own audio graph: every sound is a
// buffer source that the browser mixes on its audio thread. SDL's output in a page is a script
// processor the page must fill on its main thread, which costs a page playing its music more
// than the browser's mixing does. The output is held while nothing sounds, and the browser
// starts it only after the player's first gesture.
#include <memory>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace farm {

class Log;

class BrowserAudio final : public AudioSystem {
public:
    /// Null when the browser has no Web Audio.
    static std::unique_ptr<BrowserAudio> open();

    bool silent() const override { return false; }

protected:
    void startVoice(int channel, ClipId clip, bool loop) override;
    void pauseVoice(int channel) override;
    void resumeVoice(int channel) override;
    void stopVoice(int channel) override;
    void loopChanged(int channel, bool loop) override;

private:
    BrowserAudio();
    /// A clip is synthesised at the output's rate and handed to the browser when it first
    /// plays, which keeps the output and the synthesis out of the page's start.
    void upload(ClipId clip);
    std::vector<bool> uploaded_;
};

/// BrowserAudio, or SilentAudio after one log line when the page cannot sound.
std::unique_ptr<AudioSystem> openBrowserAudio(Log& log);

}  // namespace farm
