/*
 * Plays the game's clips through Web Audio. The C++ methods call small bridge functions that
 * forward to Module.farmAudio, which open() must install first because the bridges use it
 * unchecked. The first start of a clip synthesises it at the output's rate and stores it as an
 * AudioBuffer; later starts reuse that buffer. Starting a source raises the `sounding` count and
 * its end lowers it, and hold() resumes or suspends the context by that count.
 */
#include "platform/web/BrowserAudio.h"

#include <emscripten.h>

#include <cstdint>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/Log.h"

namespace farm {

namespace {

// Module.farmAudio: the output (an AudioContext, made at the first sound), the clips as
// AudioBuffers, and per channel the source playing, its clip, loop and where a pause left it.
// The output runs while any source sounds and is suspended otherwise; its state changes come
// later than asked, so every change is reconciled again when it lands. A suspended output
// also waits for the player's first gesture, which browsers require before any sound; a
// phone's browser may interrupt it (a call). A refused resume is tried again at the next
// gesture.
EM_JS(int, installPageAudio, (), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    Module.farmAudio = {
        context: null, failed: false, clips: [], voices: [], sounding: 0,
        output() {
            // Made at most once: `failed` stops further attempts after an error, so the warning
            // appears once and the gesture listeners are added once.
            if (!this.context && !this.failed) {
                try {
                    this.context = new Context();
                } catch (e) {
                    this.failed = true;
                    console.warn("isofarm: the page cannot sound:", e);
                    return null;
                }
                this.context.onstatechange = () => this.hold();
                const wake = () => this.hold();
                for (const type of ["pointerdown", "touchend", "keydown"])
                    document.addEventListener(type, wake, {capture: true, passive: true});
            }
            return this.context;
        },
        hold() {
            const c = this.context;
            if (!c) return;
            const held = c.state === "suspended" || c.state === "interrupted";
            // If a sound starts while a suspend is still landing, the state reads "running" and
            // nothing happens here; the state change then calls hold() again, which resumes.
            if (this.sounding > 0 && held) c.resume().catch(() => {});
            else if (this.sounding === 0 && c.state === "running") c.suspend().catch(() => {});
        },
        addClip(id, samples, frames) {
            const c = this.output();
            if (!c) return;
            const buffer = c.createBuffer(2, frames, c.sampleRate);
            const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
            // HEAP16 is indexed in 16-bit units, so the byte address is halved. This is a view of
            // the program's memory, not a copy; the loop below copies it out before the caller
            // frees the samples.
            const s = HEAP16.subarray(samples >> 1, (samples >> 1) + 2 * frames);
            for (let i = 0; i < frames; ++i) {
                // Scales 16-bit samples to the range from -1 to just below 1.
                left[i] = s[2 * i] / 32768;
                right[i] = s[2 * i + 1] / 32768;
            }
            this.clips[id] = buffer;
        },
        start(channel, clip, loop, offset) {
            this.stop(channel);
            const c = this.context;
            if (!c || !this.clips[clip]) return;
            const source = c.createBufferSource();
            source.buffer = this.clips[clip];
            source.loop = loop;
            source.connect(c.destination);
            // This event also follows stop(), so the count is lowered here and nowhere else. The
            // event comes late, when the channel may already play a new source; the comparison
            // keeps it from clearing that one.
            source.onended = () => {
                --this.sounding;
                const v = this.voices[channel];
                if (v && v.source === source) v.source = null;
                this.hold();
            };
            source.start(0, offset);
            ++this.sounding;
            // The start time is set back by the offset, so currentTime - startedAt is the position
            // in the clip even after a resume. A pausedAt of -1 means not paused.
            this.voices[channel] = {source, clip, loop, startedAt: c.currentTime - offset, pausedAt: -1};
            this.hold();
        },
        pause(channel) {
            const v = this.voices[channel];
            if (!v || !v.source) return;
            // The remainder folds a looping clip's elapsed time into one pass: 5 s into a 4 s clip
            // resumes at 1 s.
            v.pausedAt = (this.context.currentTime - v.startedAt) % v.source.buffer.duration;
            const source = v.source;
            v.source = null;
            source.stop();
        },
        resume(channel) {
            const v = this.voices[channel];
            // A buffer source can be started only once, so resuming makes a new one at the saved
            // position. The new voice has pausedAt -1, which makes a second resume do nothing.
            if (v && v.pausedAt >= 0) this.start(channel, v.clip, v.loop, v.pausedAt);
        },
        stop(channel) {
            const v = this.voices[channel];
            this.voices[channel] = null;
            if (v && v.source) v.source.stop();
        },
        setLoop(channel, loop) {
            const v = this.voices[channel];
            if (!v) return;
            // Kept on the voice too, so a change made during a pause holds when the clip resumes.
            v.loop = loop;
            if (v.source) v.source.loop = loop;
        },
    };
    return 1;
});

// Creates the context if there is none yet; 0 means there is no output.
EM_JS(int, pageAudioRate, (), {
    const c = Module.farmAudio.output();
    return c ? c.sampleRate : 0;
});
EM_JS(void, pageAudioAddClip, (int clip, const int16_t* samples, int frames), {
    Module.farmAudio.addClip(clip, samples, frames);
});
EM_JS(void, pageAudioStart, (int channel, int clip, bool loop), {
    Module.farmAudio.start(channel, clip, !!loop, 0);
});
EM_JS(void, pageAudioPause, (int channel), { Module.farmAudio.pause(channel); });
EM_JS(void, pageAudioResume, (int channel), { Module.farmAudio.resume(channel); });
EM_JS(void, pageAudioStop, (int channel), { Module.farmAudio.stop(channel); });
EM_JS(void, pageAudioSetLoop, (int channel, bool loop), { Module.farmAudio.setLoop(channel, !!loop); });

}  // namespace

// The base class is constructed first, so clips() already holds the table that sizes the flags.
BrowserAudio::BrowserAudio() : AudioSystem(gameClipTable()), uploaded_(clips().size(), false) {}

std::unique_ptr<BrowserAudio> BrowserAudio::open() {
    if (!installPageAudio()) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<BrowserAudio>(new BrowserAudio());
}

void BrowserAudio::upload(ClipId clip) {
    if (uploaded_[size_t(clip)]) return;
    const int rate = pageAudioRate();
    if (rate <= 0) return;  // no output: the channel keeps its state and sounds nothing
    const std::vector<int16_t> samples = synthesise(gameClipRecipes()[size_t(clip)], rate);
    // The samples are interleaved stereo, so the frame count is half their number.
    pageAudioAddClip(clip, samples.data(), int(samples.size() / 2));
    // Set only after the hand-over, so a clip skipped for want of an output is not taken for
    // uploaded.
    uploaded_[size_t(clip)] = true;
}

void BrowserAudio::startVoice(int channel, ClipId clip, bool loop) {
    upload(clip);
    pageAudioStart(channel, clip, loop);
}

void BrowserAudio::pauseVoice(int channel) { pageAudioPause(channel); }
void BrowserAudio::resumeVoice(int channel) { pageAudioResume(channel); }
void BrowserAudio::stopVoice(int channel) { pageAudioStop(channel); }
void BrowserAudio::loopChanged(int channel, bool loop) { pageAudioSetLoop(channel, loop); }

std::unique_ptr<AudioSystem> openBrowserAudio(Log& log) {
    // open() checks only that the browser offers Web Audio. If the context cannot be made later,
    // the BrowserAudio stays in use and its starts do nothing.
    if (auto audio = BrowserAudio::open()) return audio;
    log.info("audio", "the browser has no Web Audio; the game runs silent");
    return std::make_unique<SilentAudio>();
}

}  // namespace farm
