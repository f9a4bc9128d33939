#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/Log.h"
#include "platform/sdl/SdlSession.h"

namespace farm {

namespace {
constexpr int kRate = 44100;
}

SdlAudio::SdlAudio() : AudioSystem(gameClipTable()) {}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    // No format changes allowed: SDL converts, so the clips are made in one known format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        *error = std::string("no audio device: ") + Mix_GetError();
        return nullptr;
    }
    audio->deviceOpen_ = true;
    Mix_AllocateChannels(kChannels);
    audio->synthesis_ = std::async(std::launch::async, [] {
        std::vector<std::vector<int16_t>> samples;
        for (const ClipRecipe& recipe : gameClipRecipes()) samples.push_back(synthesise(recipe, kRate));
        return samples;
    });
    return audio;
}

bool SdlAudio::clipsReady() {
    if (synthesis_.valid()) {
        std::vector<std::vector<int16_t>> samples = synthesis_.get();
        for (size_t i = 0; i < samples.size(); ++i) {
            Clip clip;
            clip.samples = std::move(samples[i]);
            clip.ms = Uint32(gameClipRecipes()[i].length * 1000);
            // The chunk points into the samples, which stay in place: the vector's buffer
            // moves with it, not its elements.
            clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                           Uint32(clip.samples.size() * sizeof(int16_t)));
            clips_.push_back(std::move(clip));
        }
    }
    return !clips_.empty();
}

SdlAudio::~SdlAudio() {
    if (synthesis_.valid()) synthesis_.wait();
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        for (Clip& clip : clips_)
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
    }
    releaseSdlSubsystems(SDL_INIT_AUDIO);
}

bool SdlAudio::sounding(int channel) const {
    return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void SdlAudio::startVoice(int channel, ClipId clip, bool loop) {
    if (!clipsReady()) return;
    voices_[channel] = {clip, SDL_GetTicks(), 0, false};
    if (Mix_Chunk* chunk = clips_[size_t(clip)].chunk) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::pauseVoice(int channel) {
    voices_[channel].paused = true;
    voices_[channel].pausedAt = SDL_GetTicks();
    Mix_Pause(channel);
}

void SdlAudio::resumeVoice(int channel) {
    Voice& v = voices_[channel];
    if (v.paused) v.startedAt += SDL_GetTicks() - v.pausedAt;
    v.paused = false;
    Mix_Resume(channel);
}

void SdlAudio::stopVoice(int channel) {
    voices_[channel] = {};
    Mix_HaltChannel(channel);
}

void SdlAudio::loopChanged(int channel, bool loop) {
    Voice& v = voices_[channel];
    if (v.clip == kNoClip) return;
    const Clip& clip = clips_[size_t(v.clip)];
    if (loop) {
        // SDL_mixer fixes the loop count when a chunk starts; a loop switched on right after
        // play (how effects start looping) restarts it inaudibly as a loop.
        const bool paused = v.paused;
        startVoice(channel, v.clip, true);
        if (paused) pauseVoice(channel);
        return;
    }
    // Let the pass in progress finish, then stop (SDL_mixer extends the expiry over pauses).
    const Uint32 now = v.paused ? v.pausedAt : SDL_GetTicks();
    const Uint32 into = clip.ms ? (now - v.startedAt) % clip.ms : 0;
    Mix_ExpireChannel(channel, int(clip.ms - into));
}

namespace {

/// Silence that holds SDL's audio subsystem until it goes: stopping the subsystem waits for
/// SDL's device-detection thread (100 ms with ALSA), which start-up need not wait for.
class NoDeviceAudio final : public SilentAudio {
public:
    NoDeviceAudio() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    ~NoDeviceAudio() override {
        if (started_) releaseSdlSubsystems(SDL_INIT_AUDIO);
    }

private:
    bool started_;
};

}  // namespace

std::unique_ptr<AudioSystem> openAudio(Log& log) {
    // Held across the attempt, so a failed one does not stop (and wait for) the subsystem.
    auto silent = std::make_unique<NoDeviceAudio>();
    std::string error;
    if (auto audio = SdlAudio::open(&error)) return audio;
    log.info("audio", error + "; the game runs silent");
    return silent;
}

}  // namespace farm
