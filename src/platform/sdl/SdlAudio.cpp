#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/Log.h"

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
    for (const ClipRecipe& recipe : gameClipRecipes()) {
        Clip clip;
        clip.samples = synthesise(recipe, kRate);
        clip.ms = Uint32(recipe.length * 1000);
        audio->clips_.push_back(std::move(clip));
    }
    // Chunks point into the sample vectors, which no longer move once all are in place.
    for (Clip& clip : audio->clips_) {
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       Uint32(clip.samples.size() * sizeof(int16_t)));
        if (!clip.chunk) {
            *error = std::string("cannot load a sound: ") + Mix_GetError();
            return nullptr;
        }
    }
    return audio;
}

SdlAudio::~SdlAudio() {
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        for (Clip& clip : clips_)
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::sounding(int channel) const {
    return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void SdlAudio::startVoice(int channel, ClipId clip, bool loop) {
    voices_[channel] = {clip, SDL_GetTicks(), 0, false};
    Mix_PlayChannel(channel, clips_[size_t(clip)].chunk, loop ? -1 : 0);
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

std::unique_ptr<AudioSystem> openAudio(Log& log) {
    std::string error;
    if (auto audio = SdlAudio::open(&error)) return audio;
    log.info("audio", error + "; the game runs silent");
    return std::make_unique<SilentAudio>();
}

}  // namespace farm
