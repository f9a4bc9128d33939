#pragma once
// A small scene for the render and input tests: an engine with a catalogue of test art, a
// camera and helpers that build screen controls.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm::testing {

struct RenderScene : ::testing::Test {
    Engine engine;
    SpriteCatalog catalog;
    Ui& ui = engine.ui();

    RenderScene() { ui.setCatalog(&catalog); }

    void art(std::string name, Vec2 px, Vec2 pivot = {0.5f, 0.5f}) {
        SpriteInfo info;
        info.size = px;
        info.pivot = pivot;
        catalog.add(std::move(name), info);
    }

    Camera& camera(Vec3 at = {0, 0, -10}, float halfHeight = 5) {
        GameObject& o = engine.create("Main Camera");
        o.setPosition(at);
        Camera& cam = o.add<Camera>();
        cam.setSize(halfHeight);
        return cam;
    }

    GameObject& canvas(std::string name = "Canvas", int sortOrder = 0) {
        GameObject& o = engine.create(std::move(name));
        o.add<Canvas>().sortOrder = sortOrder;
        return o;
    }

    /// A control pinned at `anchor` (pivot there too), offset by `pos`, `size` big.
    GameObject& control(GameObject& parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = engine.create(std::move(name), &parent);
        UiRect& r = o.add<UiRect>();
        r.anchorAt(anchor);
        r.size = size;
        r.setAnchoredPosition(pos);
        return o;
    }
};

inline std::string describe(Rect r) {
    std::string out = "{";
    for (float v : {r.x, r.y, r.w, r.h}) {
        if (out.size() > 1) out += ", ";
        out += std::to_string(v);
    }
    return out + "}";
}

inline ::testing::AssertionResult nearRect(Rect got, Rect want, float eps = 1e-3f) {
    if (std::abs(got.x - want.x) < eps && std::abs(got.y - want.y) < eps &&
        std::abs(got.w - want.w) < eps && std::abs(got.h - want.h) < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(got) << ", want " << describe(want);
}

}  // namespace farm::testing
