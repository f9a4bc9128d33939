/*
 * Runs the sound controller, the effect component and the two settings switches against
 * SilentAudio, whose record of plays is compared whole. That record counts channels from 0, so the
 * game's channel 1 appears as 0 and channel 3 as 2. The last two tests load a second scene into
 * the same engine to see that the player's choice carries over.
 */
#include "game/frontend/ControllerSound.h"

#include "game/frontend/DsTroyEffect.h"
#include "kits/FrontendTestKit.h"
#include "platform/render/UiButton.h"

namespace farm {
namespace {

using Played = SilentAudio::Played;

class Sound : public testkit::FrontendTest {
protected:
    void SetUp() override {
        launch();
        buildScene();
        addSwitches();
        run(0.2);
        // Drops whatever start-up played, so that the exact comparisons below see only a test's
        // own sounds.
        audio.clearPlayed();
    }
    /// A settings row's two switches, as a scene would lay them out.
    void addSwitches() {
        GameObject& row = engine->create("settings");
        row.add<Canvas>();
        GameObject* buttons[2];
        const char* names[2] = {"BtMusic.click", "BtVolumm.click"};
        for (int i = 0; i < 2; ++i) {
            GameObject& b = engine->create(names[i], &row);
            UiRect& r = b.add<UiRect>();
            r.setAnchoredPosition({float(-150 + 300 * i), 0});
            b.add<UiImage>();
            b.add<UiButton>();
            buttons[i] = &b;
        }
        // Comes after the buttons are complete, since it wires a UiButton only if it finds one,
        // and after buildScene, which creates the music object it looks up.
        addSoundSwitches(*engine, *buttons[0], *buttons[1]);
    }
    ClipId clip(const char* name) const { return audio.findClip(name); }
    ControllerSound& sound() const { return *ControllerSound::sound(); }
    std::string sprite(const char* name) const {
        GameObject* o = engine->find(name);
        return o ? o->get<UiImage>()->sprite : "(not shown)";
    }
    GameObject& effect(bool looping, int id, float seconds) {
        GameObject& o = engine->create("effect");
        auto& fx = o.add<DsTroyEffect>();
        // The fields are filled in before the next step, in which Start reads them.
        fx.phanloaief = looping;
        fx.idAm = id;
        fx.timeline = seconds;
        return o;
    }
};

TEST_F(Sound, EachSoundIdPlaysItsClipOnItsChannel) {
    struct Case {
        int channel, id;
        const char* clip;
    } cases[] = {
        {1, 0, "click"}, {1, 2, "open"},     {1, 3, "place"},  {1, 4, "harvest"},
        {2, 0, "click"}, {2, 1, "settings"}, {2, 5, "levelup"}, {3, 0, "click"},
        {3, 2, "open"},  {3, 4, "harvest"},  {3, 8, "pick"},   {5, 6, "select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + "/" + std::to_string(c.id));
        // Each case must leave exactly one entry: channel 5 with id 6 gives index 4 and the clip
        // "select".
        audio.clearPlayed();
        farmHooks().playSound(c.channel, c.id);
        EXPECT_EQ(audio.played(), (std::vector<Played>{{c.channel - 1, clip(c.clip), false}}));
    }
}

TEST_F(Sound, UnknownIdsAndChannelsAreLoggedAndPlayNothing) {
    // The table holds ids 0 to 8, so 42 is past its end. A missing channel, in contrast, is
    // skipped before the id is looked up and logs nothing.
    farmHooks().playSound(2, 42);
    farmHooks().playSound(9, 0);
    sound().loa3 = nullptr;  // a scene without channel 3
    sound().Sound3(0);
    EXPECT_TRUE(audio.played().empty());
    EXPECT_TRUE(logged("no sound 42"));
    EXPECT_TRUE(logged("no sound channel 9"));
}

TEST_F(Sound, LoopingEffectsShareChannelFour) {
    ObjectRef first = &effect(true, 7, 1);
    effect(true, 8, 5);
    run(0.1);
    AudioChannel& loa4 = audio.effect(3);
    EXPECT_EQ(loa4.clip(), clip("pick")) << "the second effect replaced the first one's clip";
    EXPECT_EQ(loa4.state(), AudioChannel::State::Playing);
    EXPECT_TRUE(loa4.loop());

    // About 1.1 seconds in all: past the first effect's 1 second, while the second, with 5, is
    // still alive and loses its sound.
    run(1);
    EXPECT_FALSE(first) << "the first effect is gone";
    EXPECT_EQ(loa4.state(), AudioChannel::State::Paused) << "one removal silences both";
    EXPECT_FALSE(loa4.loop());
}

TEST_F(Sound, AOneShotEffectSoundsOnChannelThreeAndGoesAway) {
    ObjectRef fx = &effect(false, 2, 2);
    run(0.1);
    EXPECT_EQ(audio.played(), (std::vector<Played>{{2, clip("open"), false}}));
    // 114 frames are 1.9 seconds of the effect's 2; twelve more reach 2.1.
    run(1.8);
    EXPECT_TRUE(fx);
    run(0.2);
    EXPECT_FALSE(fx);
}

TEST_F(Sound, SwitchingSoundOffSilencesButKeepsTheClips) {
    ASSERT_TRUE(tap("BtVolumm.click"));
    EXPECT_FALSE(BtVolumm::on);
    EXPECT_EQ(sprite("BtVolumm.click"), "ui/icon_sound_off");
    EXPECT_TRUE(audio.played().empty()) << "switching off plays no click";

    // A channel that is off still takes the new clip, but play leaves no entry in the record.
    farmHooks().playSound(1, 4);
    EXPECT_EQ(audio.effect(0).clip(), clip("harvest"));
    EXPECT_TRUE(audio.played().empty());

    ASSERT_TRUE(tap("BtVolumm.click"));
    EXPECT_EQ(sprite("BtVolumm.click"), "ui/icon_sound");
    EXPECT_EQ(audio.played(), (std::vector<Played>{{1, clip("click"), false}}))
        << "switching on plays the click and replays nothing";
}

TEST_F(Sound, MusicOffInOneSceneStaysOffInTheNext) {
    EXPECT_TRUE(audio.music().enabled());
    EXPECT_EQ(audio.music().clip(), clip("music"));
    ASSERT_TRUE(tap("BtMusic.click"));
    // Music off leaves the effect channels on, so this switch does click.
    EXPECT_EQ(audio.played(), (std::vector<Played>{{1, clip("click"), false}}));
    EXPECT_FALSE(audio.music().enabled());
    EXPECT_EQ(sprite("BtMusic.click"), "ui/icon_music_off");

    engine->registerScene("next", [this](Engine&) {
        buildScene();
        addSwitches();
    });
    // buildSound sets the switches again from PlayerSettings for the new scene, so the choice
    // survives only if the tap saved it there.
    engine->loadScene("next");
    audio.music().setEnabled(true);  // a fresh channel state must not decide
    run(0.2);
    EXPECT_EQ(sprite("BtMusic.click"), "ui/icon_music_off");
    EXPECT_FALSE(audio.music().enabled());

    ASSERT_TRUE(tap("BtMusic.click"));
    EXPECT_TRUE(audio.music().enabled());
    EXPECT_EQ(audio.music().state(), AudioChannel::State::Playing) << "the music comes back";
}

TEST_F(Sound, SoundOffInOneSceneStaysOffInTheNext) {
    ASSERT_TRUE(tap("BtVolumm.click"));
    engine->registerScene("next", [this](Engine&) {
        buildScene();
        addSwitches();
    });
    engine->loadScene("next");
    // Every effect channel is forced on, so each one found off below was switched off by the new
    // scene.
    for (int i = 0; i < AudioSystem::kEffectChannels; ++i) audio.effect(i).setEnabled(true);
    run(0.2);
    EXPECT_EQ(sprite("BtVolumm.click"), "ui/icon_sound_off");
    for (int i = 0; i < AudioSystem::kEffectChannels; ++i)
        EXPECT_FALSE(audio.effect(i).enabled()) << "channel " << i + 1;
}

}  // namespace
}  // namespace farm
