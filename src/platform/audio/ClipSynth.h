#pragma once
// The game's sounds, synthesised at start-up from short recipes of tones (sine, triangle,
// square or noise, each with a pitch sweep and an envelope), so no recorded audio ships.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace farm {

enum class Wave { Sine, Triangle, Square, Noise };

struct Tone {
    double start = 0;       // seconds into the clip
    double length = 0.1;    // seconds, attack and release included
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end, for a sweep; 0: steady
    Wave wave = Wave::Sine;
    float volume = 0.5f;    // peak amplitude, 0..1
    double attack = 0.005;  // seconds to rise to the peak
    double release = 0.04;  // seconds of fade at the end
    float decay = 0;        // exponential fall after the attack, per second (a pluck)
};

struct ClipRecipe {
    std::string name;
    double length = 0;  // seconds; a loop's tones wrap past the end, a one-shot's are cut
    bool loop = false;
    std::vector<Tone> tones;
};

/// The game's clips in table order: "click", "settings", "open", "place", "harvest",
/// "levelup", "select", "decoration", "pick", then the looping "music".
const std::vector<ClipRecipe>& gameClipRecipes();
/// Names and lengths of gameClipRecipes(), in the same order.
std::vector<ClipInfo> gameClipTable();

/// Interleaved stereo signed 16-bit samples at `rate` Hz, peaks kept below full scale. A loop
/// wraps its tail onto its start, so it repeats without a click.
std::vector<int16_t> synthesise(const ClipRecipe& recipe, int rate);

}  // namespace farm
