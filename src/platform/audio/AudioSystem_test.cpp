// Channel rules: what plays, what a disabled channel does, loops, pauses and music on enable.
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudio.h"

namespace farm {

// Lets a failed comparison print readable entries. It stands outside the unnamed namespace because
// the test library finds it through the namespace of its argument, which is farm.
inline std::ostream& operator<<(std::ostream& os, const SilentAudio::Played& p) {
    return os << "{channel " << p.channel << ", clip " << p.clip << (p.loop ? ", loop}" : "}");
}

namespace {

using State = AudioChannel::State;
using Played = SilentAudio::Played;

class AudioTest : public ::testing::Test {
protected:
    // A table of three clips gives the tests known indexes 0, 1 and 2. The ids below are looked up
    // in it, so it must be declared first.
    SilentAudio audio{{{"click", 0.1}, {"fanfare", 1}, {"music", 20}}};
    ClipId click = audio.findClip("click"), fanfare = audio.findClip("fanfare"),
           music = audio.findClip("music");
};

TEST_F(AudioTest, ClipsAreFoundByName) {
    EXPECT_EQ(click, 0);
    EXPECT_EQ(music, 2);
    EXPECT_EQ(audio.findClip("nosuch"), kNoClip);
    EXPECT_TRUE(audio.silent());
    // Slot 5 exists but belongs to the music, so effect() must refuse it.
    EXPECT_THROW(audio.effect(5), std::out_of_range);
    EXPECT_THROW(audio.effect(-1), std::out_of_range);
}

TEST_F(AudioTest, PlayStartsTheClipFromTheStartOnItsChannel) {
    audio.effect(1).setClip(click);
    audio.effect(1).play();
    audio.effect(1).play();
    // Two equal entries: playing an already playing channel starts the clip over instead of being
    // ignored.
    EXPECT_EQ(audio.played(), (std::vector<Played>{{1, click, false}, {1, click, false}}));
    EXPECT_EQ(audio.effect(1).state(), State::Playing);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWithABadOne) {
    audio.effect(0).play();
    // 42 lies outside the three clips, so the channel stores kNoClip and the next play() has
    // nothing to start.
    audio.effect(0).setClip(42);
    audio.effect(0).play();
    EXPECT_TRUE(audio.played().empty());
    EXPECT_EQ(audio.effect(0).clip(), kNoClip);
}

TEST_F(AudioTest, DisabledChannelPlaysNothingAndSwitchingOnDoesNotReplay) {
    AudioChannel& ch = audio.effect(2);
    ch.setEnabled(false);
    ch.setClip(click);  // the clip is still taken
    ch.play();
    EXPECT_TRUE(audio.played().empty());
    EXPECT_EQ(ch.clip(), click);
    // Play on enable is off unless asked for, so switching on only allows later play() calls.
    ch.setEnabled(true);
    EXPECT_TRUE(audio.played().empty()) << "switching on does not replay the clip";
    ch.play();
    EXPECT_EQ(audio.played().size(), 1u);
}

TEST_F(AudioTest, SwitchingOffStopsWhatPlays) {
    AudioChannel& ch = audio.effect(3);
    ch.setClip(fanfare);
    ch.setLoop(true);
    ch.play();
    ch.setEnabled(false);
    EXPECT_EQ(ch.state(), State::Stopped);
    // stop() changes the state alone, so a later play() would loop again.
    EXPECT_TRUE(ch.loop()) << "the loop setting stays";
}

TEST_F(AudioTest, AnotherClipStopsTheChannel) {
    AudioChannel& ch = audio.effect(3);
    ch.setClip(click);
    ch.play();
    // Setting the held clip returns before stop(), so the sound goes on.
    ch.setClip(click);
    EXPECT_EQ(ch.state(), State::Playing) << "the same clip changes nothing";
    ch.setClip(fanfare);
    EXPECT_EQ(ch.state(), State::Stopped);
}

TEST_F(AudioTest, PauseAndResumeOnlyActOnWhatTheyCan) {
    AudioChannel& ch = audio.effect(3);
    ch.pause();
    EXPECT_EQ(ch.state(), State::Stopped) << "nothing to pause";
    ch.setClip(fanfare);
    ch.play();
    ch.pause();
    EXPECT_EQ(ch.state(), State::Paused);
    ch.resume();
    EXPECT_EQ(ch.state(), State::Playing);
    ch.stop();
    // resume() acts on a paused channel only; after stop() there is no position left to continue
    // from.
    ch.resume();
    EXPECT_EQ(ch.state(), State::Stopped);
}

TEST_F(AudioTest, MusicThatPlaysOnEnableRestartsWhenSwitchedBackOn) {
    AudioChannel& m = audio.music();
    m.setClip(music);
    m.setLoop(true);
    m.setPlayOnEnable(true);
    m.play();
    m.setEnabled(false);
    EXPECT_EQ(m.state(), State::Stopped);
    m.setEnabled(true);
    // Channel 5 is the music's. The second entry comes from switching on, and still loops because
    // the setting outlived the stop.
    EXPECT_EQ(audio.played(), (std::vector<Played>{{5, music, true}, {5, music, true}}));
}

// A name missing from the table would give kNoClip, and setClip() takes that without complaint, so
// the sound would just stay silent in the game.
TEST(GameClips, TableListsEveryClipTheGameAsksFor) {
    SilentAudio audio;
    for (const char* name : {"click", "settings", "open", "place", "harvest", "levelup", "select",
                             "decoration", "pick", "music"})
        EXPECT_NE(audio.findClip(name), kNoClip) << name;
    for (const ClipInfo& clip : audio.clips()) EXPECT_GT(clip.seconds, 0) << clip.name;
}

}  // namespace
}  // namespace farm
