#pragma once
// The game's sound: five effect channels and a music channel, each holding one clip at a time,
// with play, pause, loop and an enabled switch. Clips are found by name in one shared table.
//
// The channel rules are those of a component engine's audio source: a disabled channel plays
// nothing (play() is ignored, switching off stops it) and switching it on again does not replay
// what it held, unless the channel plays on enable (the music does); giving a channel another
// clip stops what it was playing. The state is kept here; backends only make the sound.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace farm {

/// An index into the clip table; kNoClip for none.
using ClipId = int;
inline constexpr ClipId kNoClip = -1;

struct ClipInfo {
    std::string name;
    double seconds = 0;  // length of one pass
};

class AudioSystem;

class AudioChannel {
public:
    /// What was last asked of the channel. A one-shot that has ended on its own still reads
    /// Playing; nothing in the game needs to know when a sound has finished.
    enum class State { Stopped, Playing, Paused };

    /// Another clip stops the channel first; the same clip changes nothing.
    void setClip(ClipId clip);
    ClipId clip() const { return clip_; }
    /// From the start, stopping whatever played. Ignored while disabled or without a clip.
    void play();
    void pause();
    /// Continues a paused clip where it was.
    void resume();
    void stop();
    /// Takes effect at once on a playing clip: it goes on looping, or ends after this pass.
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Whether switching the channel on plays its clip from the start (background music).
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }
    State state() const { return state_; }

private:
    friend class AudioSystem;
    AudioChannel(AudioSystem& system, int index) : system_(&system), index_(index) {}
    AudioSystem* system_;
    int index_ = 0;
    ClipId clip_ = kNoClip;
    bool loop_ = false, enabled_ = true, playOnEnable_ = false;
    State state_ = State::Stopped;
};

class AudioSystem {
public:
    static constexpr int kEffectChannels = 5;
    static constexpr int kChannels = kEffectChannels + 1;  // the last one is the music's

    virtual ~AudioSystem() = default;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Effect channel 0..4 (the game's loa1 … loa5). Throws std::out_of_range outside.
    AudioChannel& effect(int index);
    AudioChannel& music() { return channels_[kEffectChannels]; }

    /// kNoClip for a name not in the table.
    ClipId findClip(std::string_view name) const;
    const std::vector<ClipInfo>& clips() const { return clips_; }
    /// True when no sound reaches a speaker (headless, tests, no audio device).
    virtual bool silent() const = 0;

protected:
    explicit AudioSystem(std::vector<ClipInfo> clips);

    // What the backend does to make the sound, called after the channel's state has changed.
    // `channel` is 0..kChannels-1; clips passed here are valid table indexes.
    virtual void startVoice(int channel, ClipId clip, bool loop) = 0;
    virtual void pauseVoice(int channel) = 0;
    virtual void resumeVoice(int channel) = 0;
    virtual void stopVoice(int channel) = 0;
    virtual void loopChanged(int channel, bool loop) = 0;

private:
    friend class AudioChannel;
    template <size_t... I>
    std::array<AudioChannel, kChannels> makeChannels(std::index_sequence<I...>) {
        return {AudioChannel(*this, int(I))...};
    }
    std::vector<ClipInfo> clips_;
    std::array<AudioChannel, kChannels> channels_;
};

}  // namespace farm
