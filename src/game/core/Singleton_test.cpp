// Singleton: the first live component holds Instance until its object is destroyed.
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Each class passes itself as T, so the two are claimed and looked up apart from each other.
struct Panel final : Singleton<Panel> {};
struct Other final : Singleton<Other> {};

TEST(SingletonTest, FirstLiveComponentKeepsInstance) {
    Engine engine;
    EXPECT_EQ(Panel::Instance(), nullptr);
    GameObject& first = engine.create("first");
    Panel& a = first.add<Panel>();
    // The first panel is still alive here, so b's own claim leaves Instance pointing at a.
    Panel& b = engine.create("second").add<Panel>();
    EXPECT_EQ(Panel::Instance(), &a) << "a newcomer does not replace a live holder";
    EXPECT_FALSE(b.gameObject().destroyed()) << "and is not destroyed";
    EXPECT_EQ(Other::Instance(), nullptr) << "one Instance per class";
    // Instance turns null without a frame being stepped, and the surviving b is not promoted; only
    // a later creation fills the place.
    engine.destroy(&first);
    EXPECT_EQ(Panel::Instance(), nullptr);
    Panel& c = engine.create("third").add<Panel>();
    EXPECT_EQ(Panel::Instance(), &c) << "the next one created takes the place of a destroyed holder";
    (void)b;
}

}  // namespace
}  // namespace farm
