// SDL_mixer behind the channel rules, on SDL's dummy audio driver (no sound card needed).
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/SilentAudio.h"
#include "platform/device/Log.h"

namespace farm {
namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    // The dummy driver has to be chosen before open(), because SDL picks its driver when the audio
    // subsystem starts. Override priority makes the hint win over an SDL_AUDIODRIVER set in the
    // environment.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        audio = SdlAudio::open(&error);
        ASSERT_TRUE(audio) << error;
    }
    void TearDown() override {
        // Closes the device while the hint still stands, so each test starts the subsystem afresh.
        audio.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, ChannelsDriveTheMixer) {
    AudioChannel& ch = audio->effect(2);
    ch.setClip(audio->findClip("levelup"));
    ch.play();
    // This holds straight after play() because the first sound waits for the clip synthesis to
    // finish rather than being skipped.
    EXPECT_TRUE(audio->sounding(2));
    EXPECT_FALSE(audio->sounding(1)) << "only its own mixer channel";
    ch.pause();
    EXPECT_FALSE(audio->sounding(2));
    ch.resume();
    EXPECT_TRUE(audio->sounding(2));
    ch.setEnabled(false);
    EXPECT_FALSE(audio->sounding(2));
    ch.play();
    EXPECT_FALSE(audio->sounding(2)) << "a disabled channel plays nothing";
}

TEST_F(SdlAudioTest, MusicHasItsOwnMixerChannel) {
    audio->music().setClip(audio->findClip("music"));
    audio->music().setLoop(true);
    audio->music().play();
    // Effects take mixer channels 0 to kEffectChannels - 1, so that count is itself the index of
    // the music channel.
    EXPECT_TRUE(audio->sounding(AudioSystem::kEffectChannels));
    for (int i = 0; i < AudioSystem::kEffectChannels; ++i) EXPECT_FALSE(audio->sounding(i));
}

TEST_F(SdlAudioTest, OneShotEndsAndLoopGoesOnUntilSwitchedOff) {
    AudioChannel& shot = audio->effect(0);
    shot.setClip(audio->findClip("click"));  // 60 ms
    shot.play();
    AudioChannel& loop = audio->effect(3);
    loop.setClip(audio->findClip("click"));
    loop.play();
    loop.setLoop(true);  // switched on after play, as a looping effect starts
    // Several times the 60 ms clip, so the one-shot is long over, while a loop that had not been
    // restarted as one would have ended too.
    SDL_Delay(400);
    EXPECT_FALSE(audio->sounding(0)) << "the one-shot has ended";
    EXPECT_TRUE(audio->sounding(3)) << "the loop goes on";
    loop.setLoop(false);
    // Switching the loop off lets the current pass finish, which takes at most 60 ms more, so 400
    // ms leaves a wide margin.
    SDL_Delay(400);
    EXPECT_FALSE(audio->sounding(3)) << "the loop ended after its pass";
}

TEST(OpenAudio, FallsBackToSilenceWithOneLogLine) {
    // A driver name SDL does not know makes the subsystem fail to start, so SdlAudio::open returns
    // null before it reaches the mixer.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "nosuchdriver", SDL_HINT_OVERRIDE);
    Log log;
    std::vector<std::string> lines;
    log.captureInto(lines);
    auto audio = openAudio(log);
    // Reset ahead of the assertions, since a failing ASSERT returns at once and would leave the
    // hint to later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->silent());
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
    EXPECT_NE(audio->findClip("click"), kNoClip) << "the silent channels know the same clips";
}

}  // namespace
}  // namespace farm
