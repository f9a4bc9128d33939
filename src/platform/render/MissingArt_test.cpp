/*
 * Builds a scene with a known sprite, a repeated unknown one, an empty name and a hidden image,
 * then compares the whole list that missingArt() returns.
 */
#include "platform/render/MissingArt.h"

#include <gtest/gtest.h>

#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

TEST(MissingArt, NamesEachUnknownSpriteOnceAndSkipsKnownAndEmptyOnes) {
    Engine engine;
    SpriteCatalog catalog;
    // A default SpriteInfo will do, since only the presence of the name is looked up.
    catalog.add("ground/tile", SpriteInfo{});
    engine.create("a").add<SpriteRenderer>("ground/tile");
    engine.create("b").add<SpriteRenderer>("crops/nothing");
    engine.create("c").add<SpriteRenderer>();  // draws nothing, needs nothing
    GameObject& hidden = engine.create("d");
    hidden.add<UiImage>("ui/gone");
    hidden.setActive(false);  // a closed panel's art is needed when it opens
    engine.create("e").add<SpriteRenderer>("crops/nothing");
    // The order is part of the check: "crops/nothing" is first met on b and "ui/gone" on d, while
    // the repeat on e adds nothing.
    EXPECT_EQ(missingArt(engine, catalog), (std::vector<std::string>{"crops/nothing", "ui/gone"}));
}

}  // namespace
}  // namespace farm
