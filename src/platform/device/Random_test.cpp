// Seeded uniform integers.
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace farm {
namespace {

// Takes the generator by reference, so its sequence moves on for the caller too.
std::vector<int> draws(Random& random, int count, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.range(lo, hi));
    return out;
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> first = draws(a, 50, 0, 1000);
    EXPECT_EQ(first, draws(b, 50, 0, 1000));
    // Fifty draws from a thousand values make a chance match of two seeds negligible.
    EXPECT_NE(first, draws(c, 50, 0, 1000));
}

TEST(RandomTest, StaysInRangeAndReachesBothEnds) {
    Random random(7);
    std::vector<int> seen(5, 0);
    for (int v : draws(random, 500, -2, 3)) {
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // Shifts the values -2..2 to the indices 0..4.
        ++seen[v + 2];
    }
    // About 100 hits are expected per value, and the fixed seed keeps the outcome repeatable.
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomTest, EmptyRangeGivesItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(9, 2), 9);
    // The range must be found empty before 1 is taken from the maximum, as INT_MIN - 1 would
    // overflow.
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
    int wide = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

}  // namespace
}  // namespace farm
