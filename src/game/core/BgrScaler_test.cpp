/*
 * Runs the scaler in a small engine with known art, screen and camera sizes, then zooms to show
 * that the scale is set only once.
 */
#include "game/core/BgrScaler.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

TEST(BgrScaler, StretchesTheBackgroundOverTheViewOnce) {
    Engine engine;
    SpriteCatalog art;
    art.add("bg", SpriteInfo{"bg.svg", {800, 400}});  // 8 × 4 world units at scale 1
    engine.ui().setCatalog(&art);
    engine.ui().setScreenSize({1280, 720});
    GameObject& cam = engine.create("Main Camera");
    cam.add<Camera>().setSize(5);
    GameObject& bg = engine.create("ground");
    // A depth other than 1 reveals whether the scaler keeps z.
    bg.setLocalScale({1, 1, 3});
    bg.add<SpriteRenderer>("bg");
    bg.add<BgrScaler>();

    // The first step runs `Start`.
    engine.step(1.0 / 60);
    // The view is 10 high and 10 × 16/9 wide.
    EXPECT_FLOAT_EQ(bg.localScale().x, 10 * 1280 / 720.f / 8);
    EXPECT_FLOAT_EQ(bg.localScale().y, 10 / 4.f);
    EXPECT_EQ(bg.localScale().z, 3);

    // Shrinks the view to 4 units high; scaling again would give 4 / 4 = 1 instead of 2.5.
    cam.get<Camera>()->setSize(2);
    engine.step(1.0 / 60);
    EXPECT_FLOAT_EQ(bg.localScale().y, 10 / 4.f) << "zooming does not rescale it";
}

}  // namespace
}  // namespace farm
