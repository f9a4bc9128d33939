/*
 * Holds the channel rules and passes what they allow on to the backend's voice functions. Each
 * method first returns early if the request does not fit the channel's state, then updates that
 * state, then calls the backend with the channel's index. Stopping goes through stop(), which a
 * new clip and switching off both use.
 */
#include "platform/audio/AudioSystem.h"

#include <stdexcept>

namespace farm {

AudioSystem::AudioSystem(std::vector<ClipInfo> clips)
    : clips_(std::move(clips)), channels_(makeChannels(std::make_index_sequence<kChannels>())) {}

AudioChannel& AudioSystem::effect(int index) {
    if (index < 0 || index >= kEffectChannels)
        throw std::out_of_range("effect channel " + std::to_string(index) + " (there are 0..4)");
    return channels_[index];
}

ClipId AudioSystem::findClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return ClipId(i);
    return kNoClip;
}

void AudioChannel::setClip(ClipId clip) {
    // A bad index becomes kNoClip before the comparison, so setClip(42) on an empty channel
    // changes nothing.
    if (clip < 0 || clip >= ClipId(system_->clips_.size())) clip = kNoClip;
    if (clip == clip_) return;
    stop();
    clip_ = clip;
}

void AudioChannel::play() {
    if (!enabled_ || clip_ == kNoClip) return;
    // Playing is not checked for, so a second play() starts the clip again.
    state_ = State::Playing;
    system_->startVoice(index_, clip_, loop_);
}

void AudioChannel::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    system_->pauseVoice(index_);
}

void AudioChannel::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    system_->resumeVoice(index_);
}

void AudioChannel::stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    system_->stopVoice(index_);
}

void AudioChannel::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (state_ != State::Stopped) system_->loopChanged(index_, loop);
}

void AudioChannel::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!enabled) stop();
    // Must be set before play(), which returns at once on a disabled channel.
    enabled_ = enabled;
    if (enabled && playOnEnable_) play();
}

}  // namespace farm
