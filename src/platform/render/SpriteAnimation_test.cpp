// The animation player: frames on game time while on, the resting look when off, the turn.
#include "platform/render/SpriteAnimation.h"

#include "platform/render/RenderTestScene.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

// The order of the members matters: the object has to exist before the two components are added to
// it.
struct SpriteAnimationTest : testing::RenderScene {
    GameObject& o = engine.create("building");
    SpriteRenderer& sprite = o.add<SpriteRenderer>("rest");
    SpriteAnimation& anim = o.add<SpriteAnimation>();

    SpriteAnimationTest() {
        anim.resting = "rest";
        anim.frames = {"a", "b"};
        anim.framesPerSecond = 2;
    }
    void run(double seconds) {
        // Time is turned into whole steps of 1/60 s. Adding 0.5 rounds to the nearest count, so a
        // product that falls just under a whole number does not lose a step.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            engine.step(1.0 / 60);
            engine.endFrame();
        }
    }
};

TEST_F(SpriteAnimationTest, StepsThroughItsFramesWhileOnAndRestsWhenOff) {
    run(1);
    EXPECT_EQ(sprite.sprite, "rest") << "off until switched on";
    anim.play(true);
    // No step has run since play(), so this shows that the call itself sets the first frame.
    EXPECT_EQ(sprite.sprite, "a");
    struct Case {
        double after;
        const char* look;
    };
    // The waits add up to 0.3, 0.8 and 1.3 s. At 2 frames per second those give indices 0, 1 and
    // 2, the last wrapping to 0, and each lies well away from a frame change.
    for (const Case c : {Case{0.3, "a"}, Case{0.5, "b"}, Case{0.5, "a"}}) {
        run(c.after);
        EXPECT_EQ(sprite.sprite, c.look);
    }
    anim.play(false);
    EXPECT_EQ(sprite.sprite, "rest");
    // Further updates after switching off must not bring the frames back.
    run(1);
    EXPECT_EQ(sprite.sprite, "rest");
}

TEST_F(SpriteAnimationTest, TurnsAtItsRateOnlyWhilePlaying) {
    // With neither frames nor a resting look, nothing calls show(), so the sprite keeps the name
    // it was built with.
    anim.frames.clear();
    anim.resting.clear();
    anim.turnDegreesPerSecond = 90;
    anim.play(true);
    run(1);
    // One step turns 1.5 degrees, so the tolerance of 2 allows for being a single step out.
    EXPECT_NEAR(o.localRotation().z, 90, 2);
    anim.play(false);
    run(1);
    EXPECT_NEAR(o.localRotation().z, 90, 2) << "stops where it is";
    EXPECT_EQ(sprite.sprite, "rest") << "no looks: the sprite is left alone";
}

}  // namespace
}  // namespace farm
