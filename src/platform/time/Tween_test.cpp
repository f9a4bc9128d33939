// Move and scale tweens: easing, completion, and silent end when the object goes.
#include "platform/time/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

TEST(Ease, EndpointsAndBounceShape) {
    // The inputs 2 and -1 lie outside the range and check the clamp. OutQuad at 0.5 is 0.5 * (2 -
    // 0.5) = 0.75.
    struct Case { Ease ease; float t, expected; };
    for (Case c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutBounce, 0, 0},
                   Case{Ease::OutBounce, 1, 1}, Case{Ease::OutBounce, 0.5f, 0.765625f},
                   Case{Ease::OutBounce, 2, 1}, Case{Ease::Linear, -1, 0},
                   Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::OutQuad, 1, 1}})
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5) << "t=" << c.t;
}

// `obj` is made by `engine`, so the engine must be declared first. Sixty frames make one second of
// game time.
struct TweenTest : ::testing::Test {
    Engine engine;
    GameObject& obj = engine.create("o");
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
    }
};

TEST_F(TweenTest, ScaleReachesTargetAndCompletesOnce) {
    int done = 0;
    engine.tweens().add(obj, TweenManager::Property::LocalScale, {0.6f, 0.6f, 0}, 1.0,
                        Ease::OutBounce, engine.time().now, [&] { ++done; });
    // Halfway, the bounce has covered 0.7656 of the way from 1 to 0.6, so the scale is about
    // 0.694.
    frames(30);
    EXPECT_GT(obj.localScale().x, 0.6f) << "bounce starts from 1 towards 0.6";
    frames(40);
    EXPECT_EQ(obj.localScale(), (Vec3{0.6f, 0.6f, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, MoveIsLinearInWorldSpace) {
    GameObject& parent = engine.create("p");
    parent.setPosition({5, 0, 0});
    // The tween must start from world x 0 although the parent stands at 5: halfway to 10 is then
    // 5, while a start at 5 would give 7.5.
    obj.setParent(&parent);
    engine.tweens().add(obj, TweenManager::Property::WorldPosition, {10, 0, 0}, 1.0, Ease::Linear,
                        engine.time().now);
    frames(30);
    EXPECT_NEAR(obj.position().x, 5, 1e-4);
    // One frame more than the second needs, so that rounding in the summed frame times cannot
    // leave the tween just short of its end.
    frames(31);
    EXPECT_NEAR(obj.position().x, 10, 1e-4);
}

TEST_F(TweenTest, EndsSilentlyWhenObjectIsDestroyed) {
    bool done = false;
    engine.tweens().add(obj, TweenManager::Property::LocalScale, {2, 2, 2}, 1.0, Ease::Linear,
                        engine.time().now, [&] { done = true; });
    engine.destroy(&obj);
    // Twice the tween's duration, so a completion call would have come by now if the tween had
    // lived on.
    frames(120);
    EXPECT_FALSE(done);
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, KilledTweenStopsWhereItIs) {
    auto h = engine.tweens().add(obj, TweenManager::Property::LocalPosition, {1, 0, 0}, 1.0,
                                 Ease::Linear, engine.time().now);
    frames(30);
    engine.tweens().kill(h);
    float x = obj.localPosition().x;
    // The tween would have reached 1 within these frames; without endOnKill the kill leaves the
    // value where the last step wrote it.
    frames(60);
    EXPECT_EQ(obj.localPosition().x, x);
    EXPECT_FALSE(engine.tweens().running(h));
}

TEST_F(TweenTest, WithLessMotionATweenTakesItsEndAtTheNextStepAndCompletes) {
    // The flag must be set before add(), which is where the duration becomes 0.
    engine.services().reducedMotion = true;
    int done = 0;
    engine.tweens().add(obj, TweenManager::Property::LocalPosition, {3, 1, 0}, 2.0, Ease::OutBounce,
                        engine.scheduler().now(), [&] { ++done; });
    // At full motion this tween would need 120 frames; with no duration, p is 1 in the first step.
    frames(1);
    EXPECT_EQ(obj.localPosition(), (Vec3{3, 1, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, AFadeKeepsItsTimeWithLessMotion) {
    for (bool less : {false, true}) {
        SCOPED_TRACE(less ? "less motion" : "full motion");
        engine.services().reducedMotion = less;
        // The previous round ended at 0, so each round needs a fresh start for its halfway value
        // to be 0.5.
        obj.setOpacity(1);
        engine.tweens().add(obj, TweenManager::Property::Opacity, {0, 0, 0}, 1.0, Ease::Linear,
                            engine.scheduler().now());
        frames(30);
        EXPECT_NEAR(obj.opacity(), 0.5f, 1e-3) << "a fade is what replaces motion, not motion";
        frames(31);
        EXPECT_EQ(obj.opacity(), 0);
    }
}

TEST_F(TweenTest, AFadeInRisesToThePresentOpacityAndAKillTakesItThereAtOnce) {
    obj.setOpacity(0.8f);
    engine.tweens().fadeIn(obj, engine.scheduler().now());
    EXPECT_EQ(obj.opacity(), 0) << "clear from the start";
    // The fade lasts 0.2 s, or 12 frames, so six frames bring 0.8 * 0.5 = 0.4. The seven after
    // them pass the end by one.
    frames(6);  // half of the fade
    EXPECT_NEAR(obj.opacity(), 0.4f, 1e-3);
    frames(7);
    EXPECT_FLOAT_EQ(obj.opacity(), 0.8f);

    engine.tweens().fadeIn(obj, engine.scheduler().now());
    // A quarter of the fade, where the opacity is about 0.2; the kill has to lift it to 0.8.
    frames(3);
    engine.tweens().killAllOf(obj);  // a panel reopened or closed mid-fade
    EXPECT_FLOAT_EQ(obj.opacity(), 0.8f) << "never left half-clear";
    // Runs past the fade's planned end to show that the killed tween writes nothing more.
    frames(20);
    EXPECT_FLOAT_EQ(obj.opacity(), 0.8f);

    engine.tweens().add(obj, TweenManager::Property::Opacity, {0, 0, 0}, 0.1, Ease::Linear,
                        engine.scheduler().now());
    // The refusal comes before fadeIn() clears the object, so the running fade keeps its values.
    // It lasts 0.1 s, which the seven frames below outlast by one.
    EXPECT_FALSE(engine.tweens().fadeIn(obj, engine.scheduler().now())) << "already fading";
    frames(7);
    EXPECT_EQ(obj.opacity(), 0) << "the fade out runs undisturbed";
}

TEST_F(TweenTest, WithLessMotionWhatIsTimedToGoFadesOverItsLastMoments) {
    // At full motion the object stays opaque until it goes. With less motion it fades over the
    // last 0.2 s, or over the whole delay when that is shorter.
    struct Case {
        bool less;
        double delay;
        float halfwayThroughFade;  // opacity halfway through the fade (the whole delay if short)
    } cases[] = {{false, 1.0, 1}, {true, 1.0, 0.5f}, {true, 0.1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.less ? "less" : "full") + " motion, " +
                     std::to_string(c.delay) + " s");
        engine.services().reducedMotion = c.less;
        GameObject& goes = engine.create("goes");
        // `goes` dangles once the object is destroyed, so the final check asks this reference
        // instead.
        const ObjectRef ref(&goes);
        const double start = engine.scheduler().now();
        engine.destroy(&goes, c.delay);
        const double fade = std::min(TweenManager::kFadeSeconds, c.delay);
        // For a delay of 1 s the fade takes 0.2 s and its middle is at 0.9 s, frame 54. For 0.1 s
        // the fade is the whole delay and its middle is frame 3.
        frames(int(std::lround((c.delay - fade / 2) * 60)));
        EXPECT_NEAR(goes.opacity(), c.halfwayThroughFade, 1e-3);
        while (engine.scheduler().now() < start + c.delay + 1e-6) frames(1);
        EXPECT_FALSE(ref) << "gone when it was due";
    }
}

}  // namespace
}  // namespace farm
