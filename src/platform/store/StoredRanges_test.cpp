// Which keys a table of stored ranges knows: fixed keys, prefixes with an index, and the
// keys a game never writes.
#include "platform/store/StoredRanges.h"

#include <gtest/gtest.h>

#include <string>

namespace farm {
namespace {

const StoredRanges kRanges{{"coinshow", 0, 0, INT_MAX, 200},
                           {"id", 256, 0, 13, 0},
                           {"idgiaidoan", 256, 0, INT_MAX, 0},
                           {"kthd", 18, 0, 1, 0}};

TEST(StoredRangesTest, FindsTheShapeOfEveryKeyTheGameWritesAndNoOther) {
    struct Case { std::string key; const char* shape; };  // shape: the prefix found, or none
    const Case cases[] = {
        {"coinshow", "coinshow"},
        {"id0", "id"},
        {"id255", "id"},
        {"idgiaidoan17", "idgiaidoan"},
        {"kthd17", "kthd"},
        {"kthd18", nullptr},      // past the last index
        {"id256", nullptr},
        {"id", nullptr},          // an indexed prefix needs its index
        {"id07", nullptr},        // the game writes no leading zeros
        {"id00", nullptr},
        {"id-1", nullptr},
        {"coinshow0", nullptr},   // a fixed key takes no index
        {"idgiaidoanx1", nullptr},
        {"Level", nullptr},
        {"", nullptr},
        {"id99999999999999999999", nullptr},  // longer than any key of the table
        {std::string(30 << 20, 'k'), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.substr(0, 40));
        const KeyRange* found = kRanges.find(c.key);
        if (!c.shape) {
            EXPECT_EQ(found, nullptr) << found->prefix;
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->prefix, c.shape);
    }
}

TEST(StoredRangesTest, TheLongestKeyIsThatOfTheLongestPrefixWithItsLastIndex) {
    EXPECT_EQ(kRanges.longestKey(), std::string("idgiaidoan255").size());
    EXPECT_EQ(StoredRanges{}.longestKey(), 0u);
}

}  // namespace
}  // namespace farm
