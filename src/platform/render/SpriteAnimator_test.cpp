// Named clips on a sprite: frames in turn at their rate, the breathing of the scale, and an
// unknown name leaving the clip that plays.
#include "platform/render/SpriteAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/device/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// One object named hen with a sprite and an animator, in an engine stepped by hand. The log and
// its captured lines are declared before the engine, so they are destroyed after it and the
// pointer in the services stays valid for the engine's whole life.
struct SpriteAnimatorTest : ::testing::Test {
    Log log;
    std::vector<std::string> lines;
    std::unique_ptr<Engine> engine;
    GameObject* animal = nullptr;
    SpriteAnimator* anim = nullptr;

    SpriteAnimatorTest() {
        log.captureInto(lines);
        Services s;
        s.log = &log;
        engine = std::make_unique<Engine>(s);
        animal = &engine->create("hen");
        // Set before the animator is added, so that Awake() takes 2 and not 1 as the resting
        // height.
        animal->setLocalScale({2, 2, 1});
        animal->add<SpriteRenderer>("hen");
        anim = &animal->add<SpriteAnimator>();
        // The positional values are frames, fps, pulse and pulseSeconds: this clip changes looks
        // without breathing, the next one breathes by a tenth with a single look.
        anim->clips["peck"] = {{"hen", "hen_eat"}, 4, 0, 1};
        anim->clips["proud"] = {{"hen_ready"}, 4, 0.1f, 1};
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest count of steps; plain truncation could lose one when
        // the product falls just below a whole number.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            engine->step(1.0 / 60);
            engine->endFrame();
        }
    }
    const std::string& look() { return animal->get<SpriteRenderer>()->sprite; }
};

TEST_F(SpriteAnimatorTest, FramesFollowOneAnotherAtTheClipsRate) {
    anim->play("peck");
    struct Case { double after; const char* look; };
    // The waits add up to 0.1, 0.3, 0.55 and 0.8 s. At 4 fps these fall in frames 0, 1, 2 and 3,
    // which wrap over two looks. None lies on a frame boundary, so rounding of the clock cannot
    // change the outcome.
    for (Case c : {Case{0.1, "hen"}, Case{0.2, "hen_eat"}, Case{0.25, "hen"}, Case{0.25, "hen_eat"}}) {
        run(c.after);
        EXPECT_EQ(look(), c.look) << "at " << engine->time().now;
    }
}

TEST_F(SpriteAnimatorTest, BreathingSwaysTheHeightAroundTheRestingScale) {
    anim->play("proud");
    run(0.5);
    EXPECT_NEAR(animal->localScale().y, 2 * 1.1f, 0.01) << "half a breath: the highest";
    EXPECT_EQ(animal->localScale().x, 2) << "the width stays";
    run(0.5);
    EXPECT_NEAR(animal->localScale().y, 2, 0.01) << "a whole breath: back at rest";
    anim->play("peck");
    run(0.3);
    // Exact equality holds because play() puts the stored resting scale back instead of letting
    // the breath run out.
    EXPECT_EQ(animal->localScale().y, 2) << "a clip without breathing rests";
}

// A window at rest steps only when the engine asks: breathing asks for its next step at the
// ambient frame rate, frames of a clip at their own rate, and never sooner than the former.
TEST_F(SpriteAnimatorTest, AmbientMotionAsksForStepsAtAModestRate) {
    // Due every 1/60 s by its own rate, so it shows the cap at work.
    anim->clips["fast"] = {{"hen", "hen_eat"}, 60, 0, 1};
    struct Case { const char* clip; double gap; };
    for (Case c : {Case{"proud", 1 / SpriteAnimator::kMaxFps}, Case{"peck", 0.25},
                   Case{"fast", 1 / SpriteAnimator::kMaxFps}}) {
        anim->play(c.clip);
        run(1.0 / 60);
        // One step of slack is needed because the clip has already run for one: the second look of
        // "peck" is due 0.25 s after the start, which is now about 0.233 s away.
        EXPECT_NEAR(engine->nextDue() - engine->time().now, c.gap, 1.0 / 60 + 1e-9) << c.clip;
    }
}

// A stepped breath shows only its even steps, and asks for a step no later than each: a
// window that sleeps until then misses none.
TEST_F(SpriteAnimatorTest, ASteppedBreathTakesEvenStepsAndAsksForEach) {
    anim->clips["steps"] = {.frames = {"hen_ready"}, .pulse = 0.1f, .pulseSeconds = 2, .pulseSteps = 4};
    anim->play("steps");
    std::set<float> heights;
    int changes = 0;
    float last = animal->localScale().y;
    double due = engine->nextDue();
    // The first of four steps comes at half a step's height, 0.125, where the cosine is 1 - 2 *
    // 0.125 = 0.75. In a breath of 2 s that is about 0.23 s.
    EXPECT_NEAR(due - engine->time().now, 2 * std::acos(0.75) / (2 * M_PI), 1e-9) << "the first step";
    // 120 steps of 1/60 s cover exactly one breath of 2 s.
    for (int frame = 0; frame < 120; ++frame) {
        run(1.0 / 60);
        const float height = animal->localScale().y;
        if (height != last) {
            ++changes;
            // `due` still holds what was asked for after the previous step, so this compares the
            // change with the request that announced it.
            EXPECT_GE(engine->time().now, due - 1e-9) << "a step came before the one asked for";
        }
        heights.insert(height);
        last = height;
        due = engine->nextDue();
    }
    EXPECT_EQ(changes, 8) << "four steps up and four down in a breath";
    ASSERT_EQ(heights.size(), 5u);
    int k = 0;
    // The set is sorted, so the heights run 2, 2.05, 2.1, 2.15, 2.2.
    for (float h : heights) EXPECT_NEAR(h, 2 * (1 + 0.1f * float(k++) / 4), 1e-6);
}

TEST_F(SpriteAnimatorTest, ATurningClipTurnsAtItsRateAndTheNextStopsWhereItIs) {
    anim->clips["turn"] = {.frames = {}, .turnDegreesPerSecond = 90};
    anim->play("turn");
    run(1);
    // One step turns 1.5 degrees at this rate, so the tolerance allows about one step more or
    // less.
    EXPECT_NEAR(animal->localRotation().z, 90, 2);
    EXPECT_EQ(look(), "hen") << "a clip without looks leaves the sprite alone";
    anim->play("peck");
    run(1);
    EXPECT_NEAR(animal->localRotation().z, 90, 2) << "stops where it is";
}

TEST_F(SpriteAnimatorTest, AClipWithoutBreathingLeavesTheScaleToOthers) {
    anim->play("peck");
    animal->setLocalScale({2.2f, 2.2f, 1});  // a tap's bounce
    run(0.1);
    EXPECT_EQ(animal->localScale().y, 2.2f);
}

TEST_F(SpriteAnimatorTest, AnUnknownClipIsLoggedAndTheCurrentOneGoesOn) {
    anim->play("peck");
    anim->play("dance");
    // The failed lookup returns before any state is touched.
    EXPECT_EQ(anim->playing(), "peck");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no animation \"dance\" on hen"), std::string::npos) << lines[0];
}

TEST_F(SpriteAnimatorTest, WithLessMotionAClipHoldsItsFirstLookAtTheRestingScale) {
    engine->services().reducedMotion = true;
    for (const char* clip : {"peck", "proud"}) {
        SCOPED_TRACE(clip);
        anim->play(clip);
        // 40 steps last about 0.67 s, past the second look of "peck" at 0.25 s and the highest
        // point of "proud" at 0.5 s, so motion of either kind would show.
        for (int i = 0; i < 40; ++i) {
            run(1.0 / 60);
            EXPECT_EQ(look(), anim->clips[clip].frames.front());
            EXPECT_EQ(animal->localScale(), (Vec3{2, 2, 1}));
        }
        // play() itself still asks for a step, but Update() then only holds the clip still and
        // asks for no more.
        EXPECT_FALSE(std::isfinite(engine->nextDue())) << "and asks for no steps";
    }
}

}  // namespace
}  // namespace farm
