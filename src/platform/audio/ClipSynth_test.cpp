// Synthesised clips: pitch, envelopes that start and end in silence, loops that join.
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace farm {
namespace {

// Sample rate in frames per second; a frame is one left and one right sample, so a second of sound
// fills 88200 elements.
constexpr int kRate = 44100;

/// Peak of |left channel| over frames [from, to), 0..1.
float peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    // Samples are interleaved, left at 2 * i and right at 2 * i + 1. Dividing by 32768 maps the
    // lowest sample, -32768, to exactly 1. A range reaching past the end is cut short, and an
    // empty one gives 0.
    float p = 0;
    for (size_t i = from; i < to && 2 * i < s.size(); ++i) p = std::max(p, std::abs(s[2 * i] / 32768.f));
    return p;
}

TEST(ClipSynth, SineToneHasItsPitchAndLength) {
    ClipRecipe r{"a", 1.0, false, {}};
    Tone t;
    t.length = 1.0;
    t.freq = 440;
    t.volume = 0.5f;
    r.tones.push_back(t);
    const auto s = synthesise(r, kRate);
    ASSERT_EQ(s.size(), size_t(2 * kRate));
    // A sine changes sign twice per cycle, so 440 Hz over one second gives about 880 changes. The
    // margin of 4 allows for the clip's edges.
    int crossings = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        if ((s[i - 2] < 0) != (s[i] < 0)) ++crossings;
    EXPECT_NEAR(crossings, 880, 4);
    // Measured from 0.25 s to 0.5 s, clear of both ends, where a fade would lower the peak.
    EXPECT_NEAR(peak(s, kRate / 4, kRate / 2), 0.5f, 0.01f);
    for (size_t i = 0; i < s.size(); i += 2) ASSERT_EQ(s[i], s[i + 1]) << "both channels alike";
}

TEST(ClipSynth, SweepEndsAtItsTargetPitch) {
    ClipRecipe r{"sweep", 1.0, false, {}};
    Tone t;
    t.length = 1.0;
    t.freq = 200;
    t.freqEnd = 800;
    r.tones.push_back(t);
    const auto s = synthesise(r, kRate);
    auto crossingsIn = [&](size_t from, size_t to) {
        int n = 0;
        // Starts at from + 1 because each frame is compared with the one before it.
        for (size_t i = from + 1; i < to; ++i)
            if ((s[2 * i - 2] < 0) != (s[2 * i] < 0)) ++n;
        return n;
    };
    // Exponential sweep: ~200 Hz over the first tenth, ~800 Hz near the end.
    EXPECT_NEAR(crossingsIn(0, kRate / 10), 2 * 200 * std::pow(4, 0.05) / 10, 4);
    // The pitch at fraction x of the clip is 200 * 4^x. The window's middle is x = 0.9, which
    // gives about 696 Hz, or 139 sign changes in a tenth of a second.
    EXPECT_NEAR(crossingsIn(kRate * 85 / 100, kRate * 95 / 100), 2 * 800 * std::pow(4, -0.1) / 10, 6);
}

TEST(ClipSynth, GameClipsAreAudibleNeverClipAndFadeInAndOut) {
    for (const ClipRecipe& r : gameClipRecipes()) {
        const auto s = synthesise(r, kRate);
        const size_t frames = s.size() / 2;
        EXPECT_EQ(frames, size_t(std::lround(r.length * kRate))) << r.name;
        const float loudest = peak(s, 0, frames);
        EXPECT_GT(loudest, 0.1f) << r.name << " is audible";
        EXPECT_LE(loudest, 0.86f) << r.name << " stays below full scale";
        // Loops are exempt from the fade checks, as a fade at the seam would be heard on every
        // pass.
        if (r.loop) continue;
        EXPECT_LT(peak(s, 0, 4), 0.05f) << r.name << " starts without a click";
        EXPECT_LT(peak(s, frames - 4, frames), 0.05f) << r.name << " ends without a click";
    }
}

TEST(ClipSynth, MusicLoopJoinsItsEndToItsStart) {
    // Used after the search loop ends, so gameClipRecipes() must return a container that outlives
    // that loop.
    const ClipRecipe* music = nullptr;
    for (const ClipRecipe& r : gameClipRecipes())
        if (r.name == "music") music = &r;
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->loop);
    const auto s = synthesise(*music, kRate);
    // Across the seam the wave moves no more than it does between any two samples inside.
    int maxStep = 0;
    for (size_t i = 2; i < s.size(); i += 2) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 2]));
    // The last frame's left sample is at size() - 2, and on looping it is followed by s[0].
    EXPECT_LE(std::abs(s[0] - s[s.size() - 2]), maxStep);
    EXPECT_GT(music->length, 10) << "long enough not to wear on the ear";
}

TEST(ClipSynth, SameRecipeGivesTheSameSamples) {
    const ClipRecipe& r = gameClipRecipes().front();
    // Fails if synthesis keeps state between calls or draws noise from a varying seed.
    EXPECT_EQ(synthesise(r, kRate), synthesise(r, kRate));
}

}  // namespace
}  // namespace farm
