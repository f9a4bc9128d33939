// What a frame draws and in which order.
#include "platform/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/device/Log.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/ScrollList.h"
#include "platform/render/SortingKey.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/WorldText.h"

namespace farm {
namespace {

// Scene shared by the tests below: a catalog with three pieces of art and helpers that build a
// draw list and turn it into names to compare. The sizes are art pixels, 100 to a world unit, and
// "tall" has its pivot at 0.8 of its height, measured from the top.
struct DrawListTest : testing::RenderScene {
    DrawListTest() {
        art("tile", {100, 100});
        art("tall", {145, 130}, {0.5f, 0.8f});
        art("frame", {300, 200});
        // The entry is copied, given a border of 24 on each side and added again under its own
        // name. The image test needs that border, since it expects "frame" to be drawn sliced and
        // "tile" not.
        SpriteInfo framed = *catalog.find("frame");
        framed.slice[0] = framed.slice[1] = framed.slice[2] = framed.slice[3] = 24;
        catalog.add("frame", framed);
    }

    // The object's name and its art are separate, so several objects can share one picture. The
    // defaults put it on the Default layer at order 0, where creation alone decides between
    // equals.
    GameObject& sprite(std::string name, Vec3 at, std::string art = "tile", int order = 0,
                       std::string_view layer = "Default") {
        GameObject& o = engine.create(std::move(name));
        o.setPosition(at);
        SpriteRenderer& sr = o.add<SpriteRenderer>(std::move(art));
        sr.order = order;
        sr.setSortingLayer(layer);
        return o;
    }

    DrawList build() { return buildDrawList(engine, catalog); }

    /// Each command as "sprite" (sprite draws, "#" for a plain rectangle) or "'text'".
    static std::vector<std::string> names(const DrawList& list) {
        std::vector<std::string> out;
        // An item that isn't a sprite is taken to be a text; std::get throws on any other kind, so
        // a new kind of command fails here instead of being left out.
        for (const DrawCommand& c : list.commands) {
            if (auto* s = std::get_if<SpriteDraw>(&c.item))
                out.push_back(s->sprite.empty() ? "#" : s->sprite);
            else out.push_back("'" + std::get<TextDraw>(c.item).text + "'");
        }
        return out;
    }
    /// The i-th command, which must draw a sprite.
    static const SpriteDraw& spriteAt(const DrawList& list, size_t i) {
        // The reference points into the list, so a caller that passes a temporary list must copy
        // the command, as the pivot test does. An index past the end throws.
        return std::get<SpriteDraw>(list.commands.at(i).item);
    }
};

TEST_F(DrawListTest, WorldSpritesDrawByLayerThenOrderThenCreation) {
    camera();
    struct Case {
        const char* name;
        int order;
        const char* layer;
    } cases[] = {{"a", 5, "Default"}, {"lifted", 0, "move"}, {"b", 5, "Default"},
                 {"ground", -1, "Default"}, {"c", 2, "Default"}};
    // The table is in creation order and deliberately not in drawing order. "a" and "b" both have
    // order 5, so only creation can put "a" first.
    for (const Case& s : cases) sprite(s.name, {0, 0, 0}, s.name, s.order, s.layer);
    // The art is added after the sprites that name it, which works because the names are looked up
    // when the list is built.
    for (const Case& s : cases) art(s.name, {50, 50});
    // Things that do not draw.
    sprite("hidden", {0, 0, 0}, "a").setActive(false);
    // These use the known art "a", so it is their state or place that keeps them out, not a
    // missing picture.
    sprite("disabled", {0, 0, 0}, "a").get<SpriteRenderer>()->setEnabled(false);
    // An empty art name draws nothing for a world sprite, unlike a UiImage without art, which
    // shows up as "#" in the tree order test.
    sprite("blank", {0, 0, 0}, "");
    sprite("far away", {50, 0, 0}, "a");  // the view is ±8.9 units wide

    EXPECT_EQ(names(build()), (std::vector<std::string>{"ground", "c", "a", "b", "lifted"}));

    // Lifting an object to the "move" layer puts it above every Default sprite.
    engine.find("ground")->get<SpriteRenderer>()->setSortingLayer("move");
    // Within the "move" layer the order still counts before creation: "ground" was created after
    // "lifted" but has order -1 against 0.
    EXPECT_EQ(names(build()), (std::vector<std::string>{"c", "a", "b", "ground", "lifted"}));
    EXPECT_THROW(engine.find("a")->get<SpriteRenderer>()->setSortingLayer("Top"),
                 std::invalid_argument);
}

// Two popups over one spot, each a badge sprite with a label child: a label with a sorting
// key stays with its own badge, and the popup brought to the front last draws on top.
TEST_F(DrawListTest, SortedWorldTextsDrawAmongSpritesAndBroughtToFrontWins) {
    camera();
    art("badge", {50, 50});
    art("ground", {50, 50});
    struct Case {
        const char* what;
        bool sorted;                 // the labels carry the badges' key
        std::vector<int> fronted;    // popups brought to the front, in this order
        std::vector<std::string> want;
    } cases[] = {
        {"unsorted labels come after every sprite", false, {},
         {"ground", "badge", "badge", "'p0'", "'p1'"}},
        {"sorted labels follow their badge, in creation order", true, {},
         {"ground", "badge", "'p0'", "badge", "'p1'"}},
        {"the popup brought to the front draws last", true, {0},
         {"ground", "badge", "'p1'", "badge", "'p0'"}},
        {"the latest bring to the front wins", true, {0, 1},
         {"ground", "badge", "'p0'", "badge", "'p1'"}},
        {"an unsorted label still comes after every sprite", false, {0},
         {"ground", "badge", "badge", "'p0'", "'p1'"}},
    };
    // All cases share one scene, so each creates its own popups and hides them at the end;
    // otherwise the next case would draw them too.
    for (const Case& c : cases) {
        std::vector<GameObject*> popups;
        for (int i = 0; i < 2; ++i) {
            GameObject& badge = sprite("popup" + std::to_string(i), {0, 0, 0}, "badge", 10);
            // The label is a child of its badge, so bringing the badge to the front carries the
            // label along.
            GameObject& label = engine.create("label", &badge);
            WorldText& text = label.add<WorldText>("p" + std::to_string(i));
            // Without this the label has no sorting key at all and goes to the texts after the
            // sprites. The order must equal the badge's 10 for the two to stay together.
            if (c.sorted) text.sorting.emplace().order = 10;
            popups.push_back(&badge);
        }
        // Created and brought to the front last, yet below: a lower order stays below.
        GameObject& ground = sprite("ground", {0, 0, 0}, "ground", 0);
        // Each call moves a whole popup past its equals. With {0}, popup 1 is left behind and
        // draws first; with {0, 1}, popup 1 passes popup 0 again.
        for (int i : c.fronted) bringToFront(*popups[size_t(i)]);
        if (!c.fronted.empty()) bringToFront(ground);
        EXPECT_EQ(names(build()), c.want) << c.what;
        for (GameObject* o : popups) o->setActive(false);
        ground.setActive(false);
    }
}

TEST_F(DrawListTest, BringingToFrontKeepsASubtreesOwnOrderAndSkipsOtherLayers) {
    camera();
    for (const char* name : {"back", "front", "other", "lifted"}) art(name, {50, 50});
    GameObject& tree = sprite("tree", {0, 0, 0}, "back", 3);
    GameObject& leaf = engine.create("leaf", &tree);
    // Same layer and order as its parent and as "other", so only the front-most ranking decides
    // among the three.
    leaf.add<SpriteRenderer>("front").order = 3;
    sprite("other", {0, 0, 0}, "other", 3);
    sprite("lifted", {0, 0, 0}, "lifted", 0, "move");
    leaf.setActive(false);
    // Were the hidden leaf skipped, it would keep its older place and the list would read front,
    // other, back. The parent must also stay before its child, and "lifted" stays last because its
    // layer outranks the move.
    bringToFront(tree);  // reaches hidden parts too, so they are in front once shown
    leaf.setActive(true);
    EXPECT_EQ(names(build()), (std::vector<std::string>{"other", "back", "front", "lifted"}));
}

TEST_F(DrawListTest, SpritesAreSizedFromTheirArtAndPlacedByPivot) {
    camera({1, 0, -10}, 5);  // 1280×720: 72 px per unit, world (1, 0) at the centre
    GameObject& tree = sprite("tree", {2, 1, 0}, "tall");
    tree.setLocalScale({2, 1, 1});
    // The art is 145×130 pixels, so 1.45×1.3 units; the x scale of 2 and 72 px a unit make it
    // 208.8×93.6 px.
    const float w = 1.45f * 2 * 72, h = 1.3f * 72;
    // The tree stands one unit right of and one unit above the camera. Screen y grows downwards,
    // so up is subtracted, giving (712, 288).
    const Vec2 at{640 + 72, 360 - 72};  // the pivot's pixel
    {
        const SpriteDraw d = spriteAt(build(), 0);
        // The box starts at the pivot's pixel minus the pivot's share of the size: 712 - 104.4 =
        // 607.6 across and 288 - 74.88 = 213.12 down.
        EXPECT_TRUE(testing::nearRect(d.dest, {at.x - 0.5f * w, at.y - 0.8f * h, w, h}));
        EXPECT_NEAR(d.pivot.x, 0.5f * w, 1e-3);
        EXPECT_NEAR(d.pivot.y, 0.8f * h, 1e-3);
        EXPECT_FALSE(d.flipX);
    }
    // A mirrored sprite keeps its pivot on the position, with an off-centre pivot too.
    art("leaning", {100, 100}, {0.25f, 0.5f});
    tree.get<SpriteRenderer>()->sprite = "leaning";
    tree.setLocalScale({-1, 1, 1});
    tree.setLocalRotation({0, 0, 30});
    const SpriteDraw d = spriteAt(build(), 0);
    EXPECT_TRUE(d.flipX);
    EXPECT_NEAR(d.dest.x + d.pivot.x, at.x, 1e-3);
    // Mirroring turns the pivot from 0.25 to 0.75 of the width, so it lies 54 px from the left
    // edge of the 72 px box.
    EXPECT_NEAR(d.pivot.x, 0.75f * 72, 1e-3);
    EXPECT_FLOAT_EQ(d.rotation, -30);  // counter-clockwise in the world is clockwise negative
    // The size stays positive although the x scale is -1; the mirroring is carried by flipX alone.
    EXPECT_EQ(tree.get<SpriteRenderer>()->worldSize(), (Vec2{1, 1}));

    // A world label is centred on its object and zooms with the map.
    tree.setActive(false);
    GameObject& label = engine.create("label");
    label.setPosition({1, 2, 0});
    WorldText& text = label.add<WorldText>("3:20");
    text.fontSize = 0.5f;
    text.width = 2;
    // The tree is hidden by now, so the label is the first command. Its font is 0.5 units, 36 px
    // at this zoom, and it stands two units above the centre, at y 216.
    const TextDraw t = std::get<TextDraw>(build().commands.at(0).item);
    EXPECT_FLOAT_EQ(t.fontPx, 36);
    EXPECT_NEAR(t.box.x + t.box.w / 2, 640, 1e-3);
    EXPECT_NEAR(t.box.y + t.box.h / 2, 360 - 144, 1e-3);
    EXPECT_FLOAT_EQ(t.box.w, 144);

    // Zoomed far out it stays at the smallest text size, its box grown with it.
    engine.find("Main Camera")->get<Camera>()->setSize(50);  // 7.2 px a unit
    // At 7.2 px a unit the font would be only 3.6 px, so the minimum, which follows the canvas
    // scale, takes over.
    const TextDraw far = std::get<TextDraw>(build().commands.at(0).item);
    const float smallest = Ui::kMinTextPx * ui.canvasScale();
    EXPECT_FLOAT_EQ(far.fontPx, smallest);
    EXPECT_FLOAT_EQ(far.box.w, 2 * far.fontPx / 0.5f) << "two units wide at half a unit's text";
    EXPECT_NEAR(far.box.x + far.box.w / 2, 640, 1e-3) << "a centred label grows both ways";
    // A label aligned to a side grows away from it: that side stays where it is drawn.
    const float own = 2 * 7.2f;  // two units at 7.2 px a unit
    for (TextAlign align : {TextAlign::Left, TextAlign::Right}) {
        text.align = align;
        const TextDraw side = std::get<TextDraw>(build().commands.at(0).item);
        // The label's own box would be 14.4 px wide around x 640. Left alignment must hold the
        // edge at 632.8 and right alignment the one at 647.2, while the extra width goes to the
        // other side.
        const float kept = align == TextAlign::Left ? side.box.x : side.box.x + side.box.w;
        EXPECT_NEAR(kept, align == TextAlign::Left ? 640 - own / 2 : 640 + own / 2, 1e-3)
            << "the aligned edge kept";
        EXPECT_FLOAT_EQ(side.box.w, far.box.w);
    }
}

TEST_F(DrawListTest, UnknownArtIsSkippedAndLoggedOnce) {
    std::vector<std::string> lines;
    // Capturing starts before the first build, since the message is written only the first time
    // the name is missed.
    engine.log().captureInto(lines);
    camera();
    sprite("typo", {0, 0, 0}, "crops/whaet");
    sprite("typo too", {0, 0, 0}, "crops/whaet");
    // Two sprites in two builds miss the same name four times, yet one line is expected: a frame
    // is rebuilt constantly and would otherwise flood the log.
    build();
    EXPECT_TRUE(build().commands.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("crops/whaet"), std::string::npos) << lines[0];
}

TEST_F(DrawListTest, WorldTextsThenScreenControlsInTreeOrder) {
    camera();
    ui.setScreenSize({1920, 1080});
    sprite("ground", {0, 0, 0});
    engine.create("label").add<WorldText>("12s");
    // Created first but with canvas order 1, so it must still come after "hud", which has order 0.
    GameObject& top = canvas("top", 1);
    control(top, "dialog", {0.5f, 0.5f}, {}, {100, 100}).add<UiImage>("frame");
    GameObject& hud = canvas("hud", 0);
    GameObject& panel = control(hud, "panel", {0.5f, 0.5f}, {}, {400, 400});
    panel.add<UiImage>("tile");
    GameObject& first = control(panel, "first", {0.5f, 0.5f}, {}, {50, 50});
    first.add<UiImage>("tall");
    // The second component on the same control, so the text follows the image, and both come
    // before the control's children.
    first.add<UiText>("on top of tall");
    control(first, "grandchild", {0.5f, 0.5f}, {}, {10, 10}).add<UiImage>("tile");
    // An image without art is still drawn, as a plain rectangle.
    control(panel, "second", {0.5f, 0.5f}, {}, {50, 50}).add<UiImage>();
    control(hud, "gone", {0.5f, 0.5f}, {5000, 0}, {50, 50}).add<UiImage>("tile");  // off screen

    // The first two are the map's. Then "hud" goes depth first: panel, first with its text,
    // grandchild, second. The dialog of "top" closes the list.
    EXPECT_EQ(names(build()),
              (std::vector<std::string>{"tile", "'12s'", "tile", "tall", "'on top of tall'", "tile",
                                        "#", "frame"}));
}

TEST_F(DrawListTest, ImagesCarryFillSliceTintAndClip) {
    ui.setScreenSize({1280, 720});  // canvas scale 2/3
    GameObject& root = canvas();
    GameObject& bar = control(root, "bar", {0, 0}, {0, 0}, {300, 30});
    UiImage& fill = bar.add<UiImage>("tile");
    fill.fill = FillMethod::Horizontal;
    fill.fillAmount = 0.4f;
    GameObject& panel = control(root, "panel", {0, 0}, {0, 100}, {600, 400});
    panel.add<UiImage>("frame");
    GameObject& filledFrame = control(root, "filled", {0, 0}, {0, 600}, {300, 200});
    // "frame" has a border, but filling and slicing exclude each other and the fill wins.
    filledFrame.add<UiImage>("frame").fill = FillMethod::Vertical;
    GameObject& off = control(root, "off", {0, 0}, {700, 0}, {100, 100});
    off.add<UiImage>("tile");
    off.add<UiButton>().interactable = false;
    GameObject& list = control(root, "list", {0, 0}, {900, 0}, {200, 200});
    list.add<ScrollList>();
    GameObject& content = control(list, "content", {0, 0}, {0, 0}, {200, 600});
    // The row spans 150 to 250 in a list 200 high, so it is partly visible: it is kept and
    // clipped. The next one starts at 400, wholly below, and is dropped.
    control(content, "row", {0, 0}, {0, 150}, {200, 100}).add<UiText>("row");
    control(content, "hidden row", {0, 0}, {0, 400}, {200, 100}).add<UiText>("below");

    const DrawList list1 = build();
    // The list and its content have no graphic of their own and add no command, so the row's text
    // is number 4.
    ASSERT_EQ(names(list1), (std::vector<std::string>{"tile", "frame", "frame", "tile", "'row'"}));
    const SpriteDraw& barDraw = spriteAt(list1, 0);
    EXPECT_EQ(barDraw.fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(barDraw.fillAmount, 0.4f);
    EXPECT_FALSE(barDraw.sliced);
    // The box is the whole bar, 300×30 times 2/3, not 0.4 of it: the fill amount travels beside
    // the box and doesn't shrink it.
    EXPECT_TRUE(testing::nearRect(barDraw.dest, {0, 0, 200, 20}));
    const SpriteDraw& panelDraw = spriteAt(list1, 1);
    EXPECT_TRUE(panelDraw.sliced);
    EXPECT_FLOAT_EQ(panelDraw.sliceScale, 2.f / 3);
    EXPECT_FALSE(spriteAt(list1, 2).sliced) << "a filled image is cropped, not sliced";
    EXPECT_EQ(spriteAt(list1, 3).color, UiButton::kDisabledTint);
    const DrawCommand& row = list1.commands.at(4);
    ASSERT_TRUE(row.clip.has_value());
    // The clip is the scroll list's rectangle, not the row's: x 900 times 2/3 is 600, and each
    // side is 200 times 2/3, about 133.3.
    EXPECT_TRUE(testing::nearRect(*row.clip, {600, 0, 200.f * 2 / 3, 200.f * 2 / 3}));
    EXPECT_FLOAT_EQ(std::get<TextDraw>(row.item).fontPx, 32.f * 2 / 3);
    EXPECT_TRUE(list1.commands.at(0).clip == std::nullopt);
}

TEST_F(DrawListTest, ControlsScaledToNothingDrawNothing) {
    ui.setScreenSize({1280, 720});
    GameObject& root = canvas();
    GameObject& panel = control(root, "panel", {0.5f, 0.5f}, {}, {600, 400});
    panel.add<UiImage>("frame");
    control(panel, "label", {0.5f, 0.5f}, {}, {200, 50}).add<UiText>("Shop");
    // Only the panel is scaled, so the label must vanish through its parent.
    panel.setLocalScale({0, 0, 0});
    EXPECT_TRUE(build().commands.empty()) << "a closed panel leaves no speck of border or text";
    panel.setLocalScale({1, 1, 1});
    // Restoring the scale brings both back, so being drawn at nothing leaves no lasting state
    // behind.
    EXPECT_EQ(names(build()), (std::vector<std::string>{"frame", "'Shop'"}));
}


TEST_F(DrawListTest, OpacityMultipliesDownTheTreeOnTheMapAndOnScreen) {
    ui.setScreenSize({1280, 720});
    camera();
    for (const char* name : {"mapHolder", "mapChild", "screenHolder", "screenChild"})
        art(name, {50, 50});
    // A holder with a picture, and under it a child with a picture and a label: on the map
    // and on a canvas alike.
    GameObject& mapHolder = sprite("map holder", {0, 0, 0}, "mapHolder");
    GameObject& mapChild = sprite("map child", {0, 0, 0}, "mapChild");
    // The child gets its parent only after creation, and its opacity must still be multiplied by
    // the holder's.
    mapChild.setParent(&mapHolder);
    engine.create("map label", &mapChild).add<WorldText>("map");
    GameObject& screenHolder = control(canvas(), "screen holder", {0.5f, 0.5f}, {}, {400, 300});
    screenHolder.add<UiImage>("screenHolder");
    GameObject& screenChild = control(screenHolder, "screen child", {0.5f, 0.5f}, {}, {100, 100});
    screenChild.add<UiImage>("screenChild");
    screenChild.add<UiText>("screen");

    struct Case {
        const char* what;
        // Values outside 0 to 1 are allowed and are limited before multiplying: 2 and -1 count as
        // 1 and 0, so the holder draws at 1 and the child not at all.
        float holder, child;
        bool holderShown;
        float holderDrawn, childDrawn;  // the alpha drawn; 0: not drawn at all
    } cases[] = {
        {"untouched", 1, 1, true, 1, 1},
        {"a half-clear holder", 0.5f, 1, true, 0.5f, 0.5f},
        {"both half-clear", 0.5f, 0.5f, true, 0.5f, 0.25f},
        {"a clear child", 1, 0, true, 1, 0},
        {"a clear holder", 0, 1, true, 0, 0},
        {"hidden", 1, 1, false, 0, 0},
        {"beyond the range", 2, -1, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opacity and visibility are both set in each round, so the hidden case doesn't carry over
        // into the next one.
        for (GameObject* holder : {&mapHolder, &screenHolder}) {
            holder->setOpacity(c.holder);
            holder->setActive(c.holderShown);
        }
        mapChild.setOpacity(c.child);
        screenChild.setOpacity(c.child);
        // Keyed by name, so order plays no part here. Comparing whole maps also catches something
        // drawn that should be absent, and the alphas 0.5 and 0.25 are exact in a float, so plain
        // equality holds.
        std::map<std::string, float> drawn, expected;
        const DrawList list = build();
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const DrawCommand& cmd = list.commands[i];
            if (auto* t = std::get_if<TextDraw>(&cmd.item)) drawn["'" + t->text + "'"] = t->color.a;
            else drawn[spriteAt(list, i).sprite] = spriteAt(list, i).color.a;
        }
        for (const char* name : {"mapHolder", "screenHolder"})
            if (c.holderDrawn > 0) expected[name] = c.holderDrawn;
        for (const char* name : {"mapChild", "'map'", "screenChild", "'screen'"})
            if (c.childDrawn > 0) expected[name] = c.childDrawn;
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace farm
