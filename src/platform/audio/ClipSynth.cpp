/*
 * Composes the clip recipes and renders a recipe to samples. makeRecipes() builds them from the
 * tone(), sweep() and noise() helpers; gameClipRecipes() keeps the one result, and gameClipTable()
 * copies names and lengths from it, so both share an order. synthesise() mixes the tones into a
 * float buffer through addTone(), which takes each sample from waveAt(), and only then scales the
 * sum and converts it to 16 bits.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace farm {

namespace {

constexpr double kTau = 6.283185307179586;

// Note 69 is 440 Hz and twelve notes double the pitch: 81 gives 880 Hz, 57 gives 220 Hz.
float midi(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

// Note numbers of the pentatonic tunes below.
enum : int { C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79,
             A5 = 81, B5 = 83, C6 = 84, E6 = 88, G6 = 91 };

Tone tone(double start, double length, int note, Wave wave, float volume, float decay = 0) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = midi(note);
    t.wave = wave;
    t.volume = volume;
    t.decay = decay;
    return t;
}

Tone sweep(double start, double length, float from, float to, Wave wave, float volume) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = from;
    t.freqEnd = to;
    t.wave = wave;
    t.volume = volume;
    // The fade takes the second half, so a 0.2 s sweep starts falling at 0.1 s.
    t.release = length / 2;
    return t;
}

Tone noise(double start, double length, float volume) {
    // The zero pitches are harmless, as noise ignores the phase and addTone() treats a zero end
    // pitch as steady.
    Tone t = sweep(start, length, 0, 0, Wave::Noise, volume);
    t.attack = 0.002;
    return t;
}

/// A gentle loop of eight bars at 100 beats a minute: a soft pad on C, Am, F and G, a
/// plucked bass on the roots and a pentatonic tune.
ClipRecipe music() {
    // 60 / 100 s per beat; 32 beats make a clip of 19.2 s.
    constexpr double beat = 0.6;
    ClipRecipe r{"music", 32 * beat, true, {}};
    // Each row starts with its root, because the bass below plays the first note two octaves down:
    // 60 becomes 36.
    const int chords[4][3] = {{C4, E4, G4}, {A4 - 12, C4, E4}, {53, A4 - 12, C4}, {55, 59, D4}};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& chord = chords[bar % 4];
        const double at = bar * 4 * beat;
        for (int note : chord) {
            // The pad lasts 2.7 s in a bar of 2.4 s, so chords overlap. The last one, begun at
            // 16.8 s, ends at 19.5 s and wraps 0.3 s into the start.
            Tone pad = tone(at, 4 * beat + 0.3, note, Wave::Sine, 0.05f);
            pad.attack = 0.4;
            pad.release = 0.8;
            r.tones.push_back(pad);
        }
        for (int b : {0, 2}) r.tones.push_back(tone(at + b * beat, 1.2, chord[0] - 24, Wave::Triangle, 0.16f, 2.5f));
    }
    // The tune: (beat, note, beats), two phrases that answer each other.
    const struct { double beat; int note; double beats; } tune[] = {
        {0, E5, 1}, {1, G5, 1}, {2, A5, 2}, {4, G5, 1}, {5, E5, 1}, {6, D5, 2},
        {8, C5, 1}, {9, D5, 1}, {10, E5, 1}, {11, G5, 1}, {12, E5, 3},
        {16, E5, 1}, {17, G5, 1}, {18, A5, 1}, {19, C6, 1}, {20, A5, 2}, {22, G5, 2},
        {24, E5, 1}, {25, D5, 1}, {26, C5, 1}, {27, D5, 1}, {28, C5, 3.5},
    };
    // Beats count from the start of the clip. The last note, at 28 for 3.5 beats, ends half a beat
    // before the loop point.
    for (const auto& n : tune) {
        Tone t = tone(n.beat * beat, n.beats * beat, n.note, Wave::Sine, 0.14f, 1.2f);
        t.attack = 0.02;
        t.release = 0.15;
        r.tones.push_back(t);
        Tone shimmer = tone(n.beat * beat, n.beats * beat, n.note + 12, Wave::Triangle, 0.025f, 2);
        r.tones.push_back(shimmer);
    }
    return r;
}

// A one-shot's length must cover its last tone, or the fade is cut: harvest ends at 0.18 + 0.24 =
// 0.42 s, exactly its length. The order here is the order of the clip table.
std::vector<ClipRecipe> makeRecipes() {
    std::vector<ClipRecipe> r;
    r.push_back({"click", 0.06, false, {sweep(0, 0.05, 1400, 900, Wave::Sine, 0.5f), noise(0, 0.012, 0.12f)}});
    r.push_back({"settings", 0.16, false,
                 {sweep(0, 0.05, 900, 700, Wave::Sine, 0.45f), sweep(0.08, 0.06, 1300, 1100, Wave::Sine, 0.45f)}});
    r.push_back({"open", 0.18, false,
                 {sweep(0, 0.16, 380, 900, Wave::Triangle, 0.45f), sweep(0, 0.12, 760, 1800, Wave::Sine, 0.12f)}});
    r.push_back({"place", 0.24, false,
                 {sweep(0, 0.2, 190, 70, Wave::Sine, 0.7f), noise(0, 0.05, 0.25f),
                  sweep(0.06, 0.1, 600, 900, Wave::Triangle, 0.18f)}});
    r.push_back({"harvest", 0.42, false,
                 {tone(0, 0.14, G5, Wave::Triangle, 0.35f, 6), tone(0.09, 0.14, B5, Wave::Triangle, 0.35f, 6),
                  tone(0.18, 0.24, 86, Wave::Triangle, 0.38f, 5), noise(0, 0.08, 0.1f)}});
    {
        ClipRecipe fanfare{"levelup", 1.25, false, {}};
        const int notes[] = {C5, E5, G5};
        // Notes start 0.13 s apart and last 0.16 s, so they overlap slightly; the held chord
        // follows at 3 * 0.13 = 0.39 s.
        for (int i = 0; i < 3; ++i) {
            fanfare.tones.push_back(tone(i * 0.13, 0.16, notes[i], Wave::Square, 0.16f));
            fanfare.tones.push_back(tone(i * 0.13, 0.16, notes[i], Wave::Triangle, 0.22f));
        }
        for (int note : {C6, G5, E5}) {
            Tone held = tone(0.39, 0.85, note, Wave::Square, note == C6 ? 0.14f : 0.08f, 1.5f);
            held.release = 0.35;
            fanfare.tones.push_back(held);
        }
        fanfare.tones.push_back(tone(0.39, 0.85, C4, Wave::Triangle, 0.25f, 2));
        r.push_back(fanfare);
    }
    r.push_back({"select", 0.12, false,
                 {tone(0, 0.11, E5, Wave::Triangle, 0.4f, 18), tone(0, 0.08, E6, Wave::Sine, 0.12f, 25)}});
    r.push_back({"decoration", 0.36, false,
                 {tone(0, 0.16, C6, Wave::Sine, 0.3f, 10), tone(0.07, 0.16, E6, Wave::Sine, 0.3f, 10),
                  tone(0.14, 0.22, G6, Wave::Sine, 0.3f, 8)}});
    r.push_back({"pick", 0.12, false, {sweep(0, 0.1, 500, 1300, Wave::Sine, 0.5f), noise(0, 0.015, 0.1f)}});
    r.push_back(music());
    return r;
}

/// sin(2π·phase) for phase in [0, 1), from a table: synthesis runs at start-up, and a
/// library sine per sample of the music would cost a noticeable part of it.
float sine(double phase) {
    constexpr int kSize = 4096;
    static const std::vector<float> table = [] {
        // The extra entry closes the turn, so interpolating from entry 4095 can read the next one
        // without wrapping.
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[size_t(i)] = float(std::sin(kTau * i / kSize));
        return t;
    }();
    // The phase must be below 1: at exactly 1 the index is 4096 and the read of the next entry
    // would leave the table.
    const double x = phase * kSize;
    const int i = int(x);
    const float f = float(x - i);
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * f;
}

float waveAt(Wave wave, double phase, uint32_t& noiseState) {
    switch (wave) {
        case Wave::Sine: return sine(phase);
        case Wave::Triangle: {
            const double p = phase - std::floor(phase);
            // Rises from -1 at phase 0 to 1 at 0.5, then falls back; 0.25 and 0.75 both give 0.
            return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        }
        case Wave::Square: {
            // Odd harmonics up to the seventh: square enough to read as brass, without the
            // harsh aliasing of an ideal edge.
            float s = 0;
            for (int k = 1; k <= 7; k += 2) {
                const double p = phase * k;
                // The multiplied phase can pass 1, so only its fraction may go to sine().
                s += sine(p - std::floor(p)) / float(k);
            }
            return s * 0.9f;
        }
        case Wave::Noise:
            // The state is the caller's, so it carries on from sample to sample. It must not be
            // zero, since these shifts would keep it there.
            noiseState ^= noiseState << 13;
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            return float(noiseState) / 2147483648.f - 1;
    }
    return 0;
}

void addTone(std::vector<float>& mix, const Tone& t, const ClipRecipe& recipe, int rate, uint32_t seed) {
    const long total = long(mix.size());
    const long first = long(std::lround(t.start * rate));
    const long count = long(std::lround(t.length * rate));
    // With at least one sample of attack, the first sample has envelope 0, so a tone does not
    // start with a jump.
    const long attack = std::max(1L, long(std::lround(t.attack * rate)));
    const long release = std::max(1L, long(std::lround(t.release * rate)));
    // Pitch and decay advance by a constant factor per sample, which keeps the loop cheap.
    const double ratio = t.freqEnd > 0 && t.freq > 0 ? double(t.freqEnd) / t.freq : 1;
    // The count-th root of the ratio: applied once per sample, it brings the pitch to freqEnd as
    // the tone ends.
    const double pitchStep = std::pow(ratio, 1.0 / std::max(count, 1L));
    // After one second the level is e^-decay of the peak; a decay of 2.5 leaves about 8%.
    const double decayStep = std::exp(-double(t.decay) / rate);
    double step = double(t.freq) / rate, phase = 0, decay = 1;
    // Setting the lowest bit keeps the noise state from being zero.
    uint32_t noiseState = seed | 1;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= total) {
            if (!recipe.loop) break;
            at %= total;
        }
        // The decay is advanced only once the attack is over, so the fall begins at the peak. A
        // decay of 0 holds the level.
        double env = i < attack ? double(i) / attack : (decay *= decayStep);
        // Multiplied in, so the fade also works where it overlaps the attack or the decay.
        if (count - i < release) env *= double(count - i) / release;
        mix[size_t(at)] += float(env) * t.volume * waveAt(t.wave, phase, noiseState);
        phase += step;
        // One subtraction is enough while the pitch stays below the sample rate, and keeps the
        // phase in the range sine() needs.
        if (phase >= 1) phase -= 1;
        step *= pitchStep;
    }
}

}  // namespace

const std::vector<ClipRecipe>& gameClipRecipes() {
    static const std::vector<ClipRecipe> recipes = makeRecipes();
    return recipes;
}

std::vector<ClipInfo> gameClipTable() {
    std::vector<ClipInfo> table;
    for (const ClipRecipe& r : gameClipRecipes()) table.push_back({r.name, r.length});
    return table;
}

std::vector<int16_t> synthesise(const ClipRecipe& recipe, int rate) {
    // At least one sample, even for a recipe of zero length.
    std::vector<float> mix(size_t(std::max(1L, std::lround(recipe.length * rate))), 0.f);
    uint32_t seed = 0x9e3779b9u;
    // Each tone gets its own seed, so noises in a clip differ, yet a recipe always renders the
    // same way.
    for (const Tone& t : recipe.tones) addTone(mix, t, recipe, rate, seed += 0x6d2b79f5u);
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // Only loud mixes are scaled: a peak of 1.7 gives a gain of 0.5, while a quiet clip keeps its
    // level. The largest sample is then about 27852, within 16 bits.
    const float gain = peak > 0.85f ? 0.85f / peak : 1.f;
    std::vector<int16_t> out(mix.size() * 2);
    // Left and right get the same sample, so the sound sits in the middle.
    for (size_t i = 0; i < mix.size(); ++i)
        out[2 * i] = out[2 * i + 1] = int16_t(std::lround(mix[i] * gain * 32767));
    return out;
}

}  // namespace farm
