// Timed sequences and delayed calls: ownership, ordering and exact timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Adds nothing to Component; it only gives the tests something that can own sequences and calls.
struct Owner : Component {};

// The members initialise in the order written, which matters here: the object comes from the
// engine and the component from the object.
struct SequenceTest : ::testing::Test {
    Engine engine;
    GameObject& obj = engine.create("owner");
    Owner& owner = obj.add<Owner>();
    std::vector<std::string> log;

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    // The name is taken by value because the coroutine outlives the call that made it; a reference
    // to a temporary string would dangle after the first wait.
    Sequence ticker(std::string name, double period, int count) {
        for (int i = 0; i < count; ++i) {
            co_await wait(period);
            log.push_back(name + "@" + std::to_string(engine.scheduler().now()));
        }
    }
};

TEST_F(SequenceTest, RunsAtOnceUpToFirstWait) {
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda is kept
    // in a named variable for as long as the sequence may resume.
    auto body = [this]() -> Sequence {
        log.push_back("before");
        co_await wait(1);
        log.push_back("after");
    };
    owner.startSequence(body());
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    // 59 frames make 0.983 s, just short of the wait; two more make 1.017 s, which leaves room for
    // rounding around frame 60.
    frames(59);
    EXPECT_EQ(log.size(), 1u);
    frames(2);
    EXPECT_EQ(log.back(), "after");
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u) << "a finished frame was not destroyed";
}

TEST_F(SequenceTest, ChainedWaitsDoNotDriftWithFrameRate) {
    // Uneven frames that never land on a whole second.
    int ticks = 0;
    double lastDue = 0;
    auto chain = [&]() -> Sequence {
        while (true) {
            co_await wait(1);
            ++ticks;
            lastDue = engine.scheduler().now();
        }
    };
    owner.startSequence(chain());
    for (int i = 0; i < 1000; ++i) engine.step(i % 2 ? 0.037 : 0.071);
    // Taken from the clock rather than written as a number, since the summed frame times may round
    // to either side of a whole second.
    int whole = int(engine.time().now);  // about 54 s of game time
    EXPECT_EQ(ticks, whole);
    // Exact equality is fair: the due times are sums of 1.0, which a double holds without error.
    EXPECT_EQ(lastDue, double(whole)) << "each resume is due exactly one second after the last";
}

TEST_F(SequenceTest, LongFrameRunsEveryDueStepInDueOrder) {
    owner.startSequence(ticker("a", 0.5, 4));
    owner.startSequence(ticker("b", 0.75, 2));
    engine.step(10);  // one frame covers every due time
    // At 1.5 both are due: b's resume was scheduled first (at 0.75), so it runs first.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0.500000", "b@0.750000", "a@1.000000",
                                             "b@1.500000", "a@1.500000", "a@2.000000"}));
}

TEST_F(SequenceTest, HidingOwnerEndsSequencesButNotDelayedCalls) {
    owner.startSequence(ticker("seq", 1, 10));
    owner.invoke([this] { log.push_back("call"); }, 2);
    // Half a second, so neither the first tick at 1 s nor the call at 2 s has happened when the
    // owner is hidden.
    frames(30);
    obj.setActive(false);
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u);
    frames(300);
    EXPECT_EQ(log, std::vector<std::string>{"call"});
    obj.setActive(true);
    frames(300);
    EXPECT_EQ(log, std::vector<std::string>{"call"}) << "a hidden sequence came back";
}

TEST_F(SequenceTest, HidingParentEndsChildSequences) {
    GameObject& child = engine.create("child", &obj);
    auto& c = child.add<Owner>();
    c.startSequence(ticker("child", 1, 5));
    // Only the parent is hidden; the child's own active flag is not touched.
    obj.setActive(false);
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u);
}

TEST_F(SequenceTest, DestroyEndsSequencesAndDelayedCalls) {
    owner.startSequence(ticker("seq", 1, 10));
    owner.invoke([this] { log.push_back("call"); }, 2);
    // Destroyed before any frame runs, so both the first tick and the call are still pending.
    engine.destroy(&obj);
    frames(300);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u);
    EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
}

TEST_F(SequenceTest, StopByHandleAndFinishedHandleIsInert) {
    SequenceHandle h = owner.startSequence(ticker("x", 1, 1));
    SequenceHandle other = owner.startSequence(ticker("y", 1, 5));
    // 70 frames make 1.167 s: "x" has finished its only tick, and "y" has ticked once and waits
    // for 2 s.
    frames(70);
    EXPECT_FALSE(engine.scheduler().running(h));
    owner.stopSequence(h);  // finished: nothing happens
    EXPECT_TRUE(engine.scheduler().running(other));
    owner.stopSequence(other);
    frames(300);
    EXPECT_EQ(log, (std::vector<std::string>{"x@1.000000", "y@1.000000"}));
}

TEST_F(SequenceTest, SequenceThatHidesItsOwnObjectEndsAtThatPoint) {
    auto body = [this]() -> Sequence {
        co_await wait(1);
        // This runs inside the body, so the scheduler can only mark the sequence. The body goes on
        // to its next wait, and the frame is destroyed once it suspends there.
        obj.setActive(false);
        log.push_back("still running to the next wait");
        co_await wait(1);
        log.push_back("never");
    };
    owner.startSequence(body());
    frames(200);
    EXPECT_EQ(log, std::vector<std::string>{"still running to the next wait"});
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u);
}

TEST_F(SequenceTest, StartOnHiddenObjectIsRefused) {
    obj.setActive(false);
    SequenceHandle h = owner.startSequence(ticker("x", 1, 1));
    // A handle converts to false when its id is 0, the value no started sequence has.
    EXPECT_FALSE(h);
    EXPECT_EQ(engine.scheduler().activeSequences(), 0u);
}

TEST_F(SequenceTest, SpeedFactorScalesWaits) {
    // Set before the sequence starts, so the whole wait passes at double speed.
    engine.time().speed = 2;
    owner.startSequence(ticker("x", 1, 1));
    frames(31);  // 0.5167 real seconds = 1.033 game seconds
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, DelayedCallsRunInDueOrderWithTiesInSchedulingOrder) {
    // Scheduled first but due last: scheduling order decides only between equal due times.
    owner.invoke([this] { log.push_back("late"); }, 0.5);
    owner.invoke([this] { log.push_back("tie1"); }, 0.25);
    owner.invoke([this] { log.push_back("tie2"); }, 0.25);
    engine.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tie1", "tie2", "late"}));
}

TEST_F(SequenceTest, OneHourWithThreeHundredChainsRunsEveryStep) {
    int ticks = 0;
    auto chain = [&]() -> Sequence {
        while (true) {
            co_await wait(1);
            ++ticks;
        }
    };
    for (int i = 0; i < 300; ++i) owner.startSequence(chain());
    // 216000 frames of 1/60 s make one hour. The last tick of each chain is due at 3600 s, the
    // very end of the run, so the expected total of 1080000 also needs the summed frame times to
    // reach that point.
    frames(3600 * 60);
    EXPECT_EQ(ticks, 300 * 3600);
}

}  // namespace
}  // namespace farm
