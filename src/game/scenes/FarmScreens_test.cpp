// The farm's screen at the window sizes players use: every control and dialog inside the
// window, the opening view of the whole map, the shovel button's toggle, and reward floaters
// that start where the reward was earned and end on their counter.
#include <algorithm>
#include <functional>
#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/RewardFloaters.h"
#include "game/core/ShopCs.h"
#include "game/core/ShopLayout.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// Three landscape windows of different shapes and one upright, which gets a different opening
// view.
constexpr Vec2 kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {720, 1280}};

// Adds screen measurements and taps to the farm's fixture. Tests that loop over sizes or text
// scales launch at the start of each pass and call relaunch() at its end, so no open dialog or
// earned reward carries over into the next pass.
struct FarmScreensTest : testkit::FarmSceneTest {
    void launchAt(Vec2 size) {
        // Set before the launch because the scene reads the window's shape while it is built, to
        // choose the opening view.
        engine->ui().setScreenSize(size);
        launchFarm();
        frames(2);
    }
    Rect rectOf(const std::string& name) {
        GameObject* o = engine->findAny(name);
        EXPECT_TRUE(o) << name;
        // Two failures are told apart: no object of that name, and an object that has no rectangle
        // because it is not shown. Both are recorded without stopping the test, and the caller
        // gets an empty Rect.
        auto r = o ? engine->ui().screenRect(*o) : std::nullopt;
        EXPECT_TRUE(r) << name << " is shown";
        return r ? *r : Rect{};
    }
    static Vec2 centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    void tapScreen(Vec2 px) {
        engine->input().pointerDown(px);
        frames(1);
        engine->input().pointerUp();
        frames(1);
    }
    void tapControl(const std::string& name) { tapScreen(centre(rectOf(name))); }
    static bool inside(Rect r, Vec2 screen) {
        // Half a pixel of slack absorbs rounding: in a window 1280 wide, a right edge at 1280.4
        // passes and one at 1280.6 fails.
        constexpr float e = 0.5f;
        return r.x >= -e && r.y >= -e && r.x + r.w <= screen.x + e && r.y + r.h <= screen.y + e;
    }
    static std::string at(Vec2 s) {
        return std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
    }
};

// Opens the warehouse, the shop and the level-up dialog in turn in one launch, closing each of the
// first two before the next opens. Every opening gets time to finish before its rectangles are
// read.
TEST_F(FarmScreensTest, EveryControlAndDialogLiesInsideTheWindow) {
    for (Vec2 size : kSizes) {
        SCOPED_TRACE(at(size));
        launchAt(size);
        for (const char* name : {"xpBar", "levelStar", "coinPill", "modePanel",
                                 "ManagerGame.toggleShovel", "ShopCs.ClickBtShop"})
            EXPECT_TRUE(inside(rectOf(name), size)) << name;
        // Screen y grows downwards, so a top edge at or past the window's height puts the whole
        // panel out of sight.
        EXPECT_GE(rectOf("DaiLogMainHouse.dailog").y, size.y)
            << "the closed warehouse lies below the window";
        DaiLogMainHouse::Instance()->showdailog();
        advance(1);
        EXPECT_TRUE(inside(rectOf("DaiLogMainHouse.dailog"), size));
        EXPECT_TRUE(inside(rectOf("DaiLogMainHouse.BtX"), size));
        DaiLogMainHouse::Instance()->BtX();
        ShopCs::Instance()->ClickBtShop();
        advance(1);
        EXPECT_TRUE(inside(rectOf("ShopCs.dailog"), size));
        EXPECT_TRUE(inside(rectOf("ShopCs.BtX"), size));
        // The grid has as many columns as fit: every card lies across the panel's width.
        const Rect panel = rectOf("ShopCs.dailog");
        // Only the left and right edges are checked, so the cards may run on below the panel's
        // visible part.
        for (int d = 0; d < 8; ++d) {
            const Rect card = rectOf("ManagerGame.SelectTrangTri[" + std::to_string(d) + "]");
            EXPECT_GE(card.x, panel.x) << d;
            EXPECT_LE(card.x + card.w, panel.x + panel.w) << d;
        }
        // The width is expected at the card's full layout size times the canvas scale, so a grid
        // that squeezed its cards to fit one more column would fail here.
        EXPECT_NEAR(rectOf("ManagerGame.SelectTrangTri[0]").w,
                    ShopLayout::kCard.x * engine->ui().canvasScale(), 0.5f)
            << "fewer columns rather than smaller cards";
        ShopCs::Instance()->BtX();
        // Enough experience to gain a level, which is what opens the dialog.
        ConTrollerExpLv::Instance()->addExp(1000);
        advance(1.5);
        EXPECT_TRUE(inside(rectOf("ConTrollerExpLv.BtXClick"), size));
        EXPECT_TRUE(inside(rectOf("ConTrollerExpLv.Dailog"), size));
        relaunch();
    }
}

TEST_F(FarmScreensTest, TheQuestionsAndMessagesFitTheWindowAtEveryTextSize) {
    // One case: how to open a dialog on a freshly launched farm, and which of its parts must then
    // lie inside the window.
    struct Dialog {
        const char* what;
        std::function<void()> open;
        std::vector<std::string> parts;  // each inside the window; "object>child" for a child
    };
    const Dialog dialogs[] = {
        {"the exit box", [this] { engine->input().keyPressed("escape"); },
         {"Home_BoxExit.boxExit>panel", "Home_Button_Yes.clickYesss", "Home_Button_No.clickNoooo"}},
        {"the thank-you card",
         [this] { engine->findAny("Home_Button_Yes.ThankYou")->setActive(true); },
         {"Home_Button_Yes.ThankYou>panel"}},
        {"the gift's question",
         [this] { engine->findAny("ControlAdvertisement.DlogQuestion")->setActive(true); },
         {"ControlAdvertisement.QuestionText", "ControlAdvertisement.ButtonYes",
          "ControlAdvertisement.ButtonNo"}},
        {"the coins-short offer and its message", [] { farmHooks().message(0); },
         {"ControllerShowThongbao.ClickYes", "ControllerShowThongbao.ClickNo",
          "ControllerShowThongbao.box"}},
        {"the level-up dialog, banner and all",
         [this] {
             ConTrollerExpLv::Instance()->addExp(1000);
             // Together with the second that the loop below waits after open(), this gives the
             // dialog 1.5 seconds to settle.
             advance(0.5);
         },
         {"ConTrollerExpLv.Dailog>banner", "ConTrollerExpLv.Dailog>panel",
          "ConTrollerExpLv.BtXClick"}},
    };
    for (Vec2 size : kSizes)
        for (float textScale : {1.f, 1.5f})
            for (const Dialog& d : dialogs) {
                // Four sizes, two text scales and five dialogs make 40 launches, so the trace
                // names the exact combination that failed.
                SCOPED_TRACE(at(size) + " text " + std::to_string(textScale) + ": " + d.what);
                // Set before the launch, so that the scene is laid out at this text scale from the
                // start.
                engine->ui().setControlScale(textScale);
                launchAt(size);
                d.open();
                advance(1);
                for (const std::string& part : d.parts) {
                    // "Home_BoxExit.boxExit>panel" is cut at 20 into the object's name and the
                    // child "panel". Without a '>' the cut is npos and substr(0, npos) keeps the
                    // whole name.
                    const size_t cut = part.find('>');
                    GameObject* o = engine->findAny(part.substr(0, cut));
                    if (o && cut != std::string::npos) o = o->findChild(part.substr(cut + 1));
                    ASSERT_TRUE(o) << part;
                    const auto r = engine->ui().screenRect(*o);
                    ASSERT_TRUE(r) << part << " is shown";
                    EXPECT_TRUE(inside(*r, size)) << part;
                }
                relaunch();
            }
}

TEST_F(FarmScreensTest, LandscapeOpensOnTheWholeMapUprightCloseUpWithEveryCellAPanAway) {
    for (Vec2 size : kSizes) {
        SCOPED_TRACE(at(size));
        launchAt(size);
        Camera& camera = *engine->ui().mainCamera();
        // With 16 cells to a row, 15 * 16 = 240 is row 15, column 0, the far left of the diamond;
        // 15 is row 0, column 15, the far right; 0 is the top and 255 the bottom.
        const Vec2 left = screenOf(layout::cellCentre(15 * 16));   // left corner of the diamond
        const Vec2 right = screenOf(layout::cellCentre(15));        // right corner
        const Vec2 top = screenOf(layout::cellCentre(0));
        const Vec2 bottom = screenOf(layout::cellCentre(255));
        if (size.x > size.y) {
            // The box runs between the centres of the four corner cells, so their outer halves are
            // not part of the check.
            EXPECT_TRUE(inside({left.x, top.y, right.x - left.x, bottom.y - top.y}, size));
        } else {
            EXPECT_GE(camera.pixelsPerUnit(), 45) << "about as large as on a landscape screen";
            const Vec2 house = screenOf(layout::housePosition());
            EXPECT_TRUE(inside({house.x - 60, house.y - 60, 120, 120}, size)) << "the house shows";
            // Only the height counts here, so x is fixed at 0 with a width of 1: on an upright
            // window the map may run off both sides.
            EXPECT_TRUE(inside({0, top.y, 1, bottom.y - top.y}, size)) << "the map's height fits";
        }
        // Aimed at any cell, the camera's limits leave the cell on the screen.
        for (int cell = 0; cell < layout::kCellCount; ++cell) {
            const Vec3 c = layout::cellCentre(cell);
            // Puts the camera straight over the cell while keeping its depth. The frame that
            // follows lets the camera's limits pull it back, which near the map's edge moves the
            // cell away from the middle of the window.
            camera.gameObject().setPosition({c.x, c.y, layout::kCameraStart.z});
            frames(1);
            const Vec2 at = screenOf(c);
            // A box of 40 x 20 pixels round the cell's centre must be visible, not just the centre
            // point itself.
            EXPECT_TRUE(inside({at.x - 20, at.y - 10, 40, 20}, size)) << "cell " << cell;
        }
        relaunch();
    }
}

// At the reference size every button a finger taps is 48 px or more each way, and buttons of
// one canvas leave a gap between them.
TEST_F(FarmScreensTest, EveryButtonIsAFingerWideAndApartFromTheOthers) {
    // The 48 px limits below are plain pixels, which fits only at the reference size; elsewhere
    // they would have to be multiplied by the canvas scale.
    launchAt(Ui::kReference);
    auto top = [](GameObject* o) {
        while (o->parent()) o = o->parent();
        return o;
    };
    auto check = [&](const char* screen) {
        SCOPED_TRACE(screen);
        std::vector<std::pair<GameObject*, Rect>> buttons;
        // Collects the buttons shown at this moment, so each call checks a different screen.
        // Hidden buttons have no rectangle, and those narrower than a pixel are folded away;
        // neither can be tapped.
        for (GameObject* o : engine->objects()) {
            auto r = o->get<UiButton>() ? engine->ui().screenRect(*o) : std::nullopt;
            // A dimmed backdrop that closes its dialog is no button a finger aims at.
            const bool backdrop = r && r->w >= Ui::kReference.x && r->h >= Ui::kReference.y;
            if (r && r->w >= 1 && !backdrop) buttons.emplace_back(o, *r);
        }
        // Guards against a check that passes because it found nothing to look at.
        ASSERT_FALSE(buttons.empty());
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto& [a, ra] = buttons[i];
            EXPECT_GE(ra.w, 48) << a->name();
            EXPECT_GE(ra.h, 48) << a->name();
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const auto& [b, rb] = buttons[j];
                // Buttons under different roots may overlap, as an open panel lies over the HUD's
                // buttons.
                if (top(a) == top(b)) {
                    EXPECT_FALSE(ra.overlaps(rb)) << a->name() << " and " << b->name();
                }
            }
        }
    };
    check("the farm");
    tapControl("BtSetting.click");
    advance(0.7);
    check("the settings row");
    // A second tap folds the row away again, so that it does not count among the buttons of the
    // shop.
    tapControl("BtSetting.click");
    advance(0.7);
    ShopCs::Instance()->ClickBtShop();
    advance(1);
    check("the shop");
    ShopCs::Instance()->BtX();
    advance(0.5);
    DaiLogMainHouse::Instance()->showdailog();
    advance(1);
    check("the warehouse");
}

TEST_F(FarmScreensTest, TheHudsRowsLeaveRoomBesideEachOtherAtEveryTextSize) {
    // Pairs that sit side by side in the same row of the HUD; larger text widens them towards each
    // other.
    const std::pair<const char*, const char*> apart[] = {
        {"xpBar", "coinPill"}, {"levelStar", "coinPill"}, {"modePanel", "ShopCs.ClickBtShop"},
        {"ManagerGame.toggleShovel", "ShopCs.ClickBtShop"}};
    for (Vec2 size : kSizes)
        for (float scale : {1.f, 1.25f, 1.5f}) {
            SCOPED_TRACE(at(size) + " at " + std::to_string(scale));
            // Twelve launches in all, four sizes by three text scales, with the scale set before
            // the scene is built.
            engine->ui().setControlScale(scale);
            launchAt(size);
            for (const auto& [a, b] : apart)
                EXPECT_FALSE(rectOf(a).overlaps(rectOf(b))) << a << " and " << b;
            relaunch();
        }
}

// On an upright phone the shop keeps its own size at every text size, so its close button and
// tabs must find room of their own: inside the window, a finger wide, apart, and off the HUD.
TEST_F(FarmScreensTest, TheShopsControlsStayClearOfTheHudOnAnUprightPhone) {
    const char* const hud[] = {"levelStar", "xpBar", "coinPill", "BtSetting.click"};
    const char* const controls[] = {"ShopCs.BtX", "ShopCs.bttab[0]", "ShopCs.bttab[1]",
                                    "ShopCs.bttab[2]"};
    for (float scale : {1.f, 1.25f, 1.5f}) {
        SCOPED_TRACE("text at " + std::to_string(scale));
        engine->ui().setControlScale(scale);
        launchAt({720, 1280});
        ShopCs::Instance()->ClickBtShop();
        advance(1);
        // 48 canvas units turned into this window's pixels, as the window is not at the reference
        // size.
        const float finger = 48 * engine->ui().canvasScale();
        for (size_t i = 0; i < std::size(controls); ++i) {
            const Rect c = rectOf(controls[i]);
            EXPECT_TRUE(inside(c, {720, 1280})) << controls[i];
            // The shorter side decides, so a wide but flat button does not pass; half a pixel is
            // allowed for rounding.
            EXPECT_GE(std::min(c.w, c.h), finger - 0.5f) << controls[i];
            // The HUD stays in place behind the open shop, so a control lying over one of its
            // items would be hard to tell from it.
            for (const char* h : hud) EXPECT_FALSE(c.overlaps(rectOf(h))) << controls[i] << " on " << h;
            // Each of the six pairs among the four controls is tested once.
            for (size_t j = i + 1; j < std::size(controls); ++j)
                EXPECT_FALSE(c.overlaps(rectOf(controls[j]))) << controls[i] << " on " << controls[j];
        }
        relaunch();
    }
}

TEST_F(FarmScreensTest, TheShovelButtonTogglesBackToFieldPlots) {
    launchAt({1280, 720});
    GameObject* ring = engine->findAny("ManagerGame.shovelOn");
    struct Step {
        int mode;
        bool ringShown;
    } steps[] = {{2, true}, {1, false}, {2, true}};
    // Mode 2 is the shovel and mode 1 the field plots. The third tap leaves the shovel on, so that
    // the back button below has something to undo.
    for (const Step& s : steps) {
        tapControl("ManagerGame.toggleShovel");
        EXPECT_EQ(mg->idstt, s.mode);
        EXPECT_EQ(ring->activeSelf(), s.ringShown);
    }
    tapControl("ManagerGame.btback");
    EXPECT_EQ(mg->idstt, 1);
    EXPECT_FALSE(ring->activeSelf()) << "the back button also takes the ring away";
}

TEST_F(FarmScreensTest, FloatersRiseFromTheOriginAndEndOnTheirCounter) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{720, 1280}}) {
        SCOPED_TRACE(at(size));
        launchAt(size);
        const Vec3 plot = layout::cellCentre(100);
        // One reward starts from a point on the map and the other from a point on the screen,
        // which covers both kinds of origin.
        CoinAddMinus::coincs()->addCoin(10, RewardOrigin::world(plot));
        ConTrollerExpLv::Instance()->addExp(3, RewardOrigin::screen({200, 300}));
        frames(1);
        // ObjectRef turns empty when its object is destroyed, so these can be tested after a
        // floater has gone. The coins were added first, so their floater is at index 0.
        std::vector<ObjectRef> floaters;
        for (GameObject* o : engine->objects())
            if (o->name() == "RewardFloater") floaters.emplace_back(o);
        ASSERT_EQ(floaters.size(), 2u);
        EXPECT_EQ(floaters[0].get()->get<UiText>()->text, "+10");
        EXPECT_EQ(floaters[1].get()->get<UiText>()->text, "+3 XP");
        EXPECT_EQ(floaters[0].get()->findChild("icon")->get<UiImage>()->sprite, "ui/coin");
        EXPECT_EQ(floaters[1].get()->findChild("icon")->get<UiImage>()->sprite, "ui/xp_icon");
        // Near their origins at first (only a frame of the climb has passed)...
        EXPECT_LT((centre(*engine->ui().screenRect(*floaters[0].get())) - screenOf(plot)).length(), 12);
        EXPECT_LT((centre(*engine->ui().screenRect(*floaters[1].get())) - Vec2{200, 300}).length(), 12);
        // ...on their counters where their flight ends (seen a frame before, when each is at
        // most one frame's step of 20 px away), then gone.
        const Vec2 ends[] = {centre(rectOf("coinPill")), centre(rectOf("xpBar"))};
        Vec2 last[2];
        int frame = 0;
        // Follows both floaters until they are gone. The limit of 120 frames, two seconds, keeps
        // the loop from running for ever if one never leaves.
        for (; frame < 120 && (floaters[0] || floaters[1]); ++frame) {
            for (int i = 0; i < 2; ++i)
                if (GameObject* f = floaters[size_t(i)].get())
                    last[i] = centre(*engine->ui().screenRect(*f));
            frames(1);
        }
        // Frames are a sixtieth of a second, so the 0.1 allowed is six frames; that covers the one
        // frame run before the loop.
        EXPECT_NEAR(frame / 60.0, RewardFloaters::kRiseSeconds + RewardFloaters::kFlySeconds, 0.1);
        for (int i = 0; i < 2; ++i) EXPECT_LT((last[i] - ends[i]).length(), 20) << i;
        relaunch();
    }
}

TEST_F(FarmScreensTest, WithLessMotionAFloaterStandsWhereTheRewardWasEarnedThenGoes) {
    launchAt({1280, 720});
    // Switched on after the launch but before the reward, so it is in force when the floater is
    // made.
    engine->services().reducedMotion = true;
    const Vec3 plot = layout::cellCentre(100);
    CoinAddMinus::coincs()->addCoin(10, RewardOrigin::world(plot));
    frames(1);
    GameObject* f = engine->find("RewardFloater");
    ASSERT_TRUE(f);
    const ObjectRef floater(f);
    const Rect at = *engine->ui().screenRect(*f);
    // Stops a tenth of a second short of the full rise and flight, when the floater must still
    // exist. The 0.2 seconds further down carry it about as far past the end.
    advance(RewardFloaters::kRiseSeconds + RewardFloaters::kFlySeconds - 0.1);
    ASSERT_TRUE(floater);
    EXPECT_EQ(*engine->ui().screenRect(*floater.get()), at) << "it has not moved";
    advance(0.2);
    EXPECT_FALSE(floater) << "gone when it would have reached the counter";
}

// With less motion, the shop, the warehouse and the level-up dialog (a pop, a slide and a
// scale from nothing) open by fading in where they stand, and close by fading out there
// while taps pass through to what lies under.
TEST_F(FarmScreensTest, WithLessMotionPanelsFadeInAndOutWhereTheyStand) {
    // The drawing list is built from real sprites here, as the alpha that is drawn can be read
    // only from its commands.
    SpriteCatalog art = SpriteCatalog::load(FARM_DATA_DIR "/art");
    engine->ui().setCatalog(&art);
    // The three panels open in different ways with full motion, yet all go through the same checks
    // here.
    struct Case {
        const char* panel;
        std::function<void()> open, close;
    } cases[] = {
        {"ShopCs.dailog", [] { ShopCs::Instance()->ClickBtShop(); },
         [] { ShopCs::Instance()->BtX(); }},
        {"DaiLogMainHouse.dailog", [] { DaiLogMainHouse::Instance()->showdailog(); },
         [] { DaiLogMainHouse::Instance()->BtX(); }},
        {"ConTrollerExpLv.Dailog", [] { ConTrollerExpLv::Instance()->addExp(100); },
         [] { ConTrollerExpLv::Instance()->BtXClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        launchAt({1280, 720});
        engine->services().reducedMotion = true;
        // One frame with the setting on before anything opens.
        frames(1);
        GameObject* panel = engine->findAny(c.panel);
        ASSERT_TRUE(panel);
        // The panel's first picture, whatever holds it.
        const UiImage* image = panel->getInChildren<UiImage>();
        ASSERT_TRUE(image);
        const GameObject& picture = image->gameObject();
        // The sprite's name is copied now, so that the picture can be looked for in the drawing
        // list by name and place.
        const std::string look = image->sprite;
        // The alpha of the panel's own picture in this frame, or -1 when it draws none.
        auto drawnAlpha = [&](Rect at) {
            float alpha = -1;
            for (const DrawCommand& d : buildDrawList(*engine, art).commands)
                if (auto* s = std::get_if<SpriteDraw>(&d.item);
                    s && s->sprite == look && testing::nearRect(s->dest, at, 0.5f))
                    alpha = s->color.a;
            return alpha;
        };
        c.open();
        frames(1);
        // Measured one frame after opening, this is the place where the picture must stay; a slide
        // or a scale would move its rectangle in a later frame.
        const Rect place = *engine->ui().screenRect(picture);
        std::vector<float> opening;
        // Fourteen frames are a little under a quarter of a second, within which the fade must be
        // complete.
        for (int i = 0; i < 14; ++i) {
            opening.push_back(drawnAlpha(place));
            EXPECT_TRUE(testing::nearRect(*engine->ui().screenRect(picture), place)) << i;
            frames(1);
        }
        // The alpha may never fall, which rules out flicker. A first frame in which nothing is
        // drawn gives -1 and still sorts to the front.
        EXPECT_TRUE(std::is_sorted(opening.begin(), opening.end())) << ::testing::PrintToString(opening);
        // A panel that jumped from nothing to full would pass the order check, so at least one
        // frame must lie strictly between 0 and 1.
        EXPECT_TRUE(std::any_of(opening.begin(), opening.end(), [](float a) { return a > 0 && a < 1; }))
            << ::testing::PrintToString(opening);
        EXPECT_FLOAT_EQ(opening.back(), 1);

        c.close();
        // Two frames in, the fade has begun but not ended, so the panel is still drawn though it
        // no longer takes taps.
        frames(2);
        const float closing = drawnAlpha(place);
        EXPECT_GT(closing, 0);
        EXPECT_LT(closing, 1);
        // The hit may be null or something underneath; only the panel and its descendants are
        // ruled out.
        const GameObject* hit = engine->ui().hitTest(centre(place));
        EXPECT_FALSE(hit && (hit == panel || hit->isDescendantOf(*panel))) << "it is going";
        advance(0.3);
        EXPECT_EQ(drawnAlpha(place), -1) << "gone once faded";
    }
}

TEST_F(FarmScreensTest, TheExperienceBarShowsItsNumbersWhileThePointerRestsOnIt) {
    launchAt({800, 600});
    // Stays below the next level, so the readout shows 45 and no dialog covers the bar.
    ConTrollerExpLv::Instance()->addExp(45);
    GameObject* label = engine->findAny("ExpBarReadout.label");
    ASSERT_TRUE(label);
    const Vec2 bar = centre(rectOf("xpBar"));
    const int target = ConTrollerExpLv::Instance()->number[2];
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shown;
    } steps[] = {
        {"at rest", [] {}, false},
        {"a mouse over the bar", [&] { engine->input().pointerMove(bar); }, true},
        {"moved off it", [&] { engine->input().pointerMove({400, 300}); }, false},
        {"held down on it", [&] { engine->input().pointerDown(bar); }, false},
        {"lifted there: a tap", [&] { engine->input().pointerUp(bar); }, true},
    };
    for (const Step& s : steps) {
        s.act();
        frames(1);
        EXPECT_EQ(label->shown(), s.shown) << s.what;
    }
    EXPECT_EQ(label->get<UiText>()->text, "45 / " + std::to_string(target));
    // The pointer is not touched again, so the label must follow the new total, 45 + 5 = 50, while
    // it is already showing.
    ConTrollerExpLv::Instance()->addExp(5);
    frames(1);
    EXPECT_EQ(label->get<UiText>()->text, "50 / " + std::to_string(target)) << "kept up to date";
}

TEST_F(FarmScreensTest, RewardsEarnedTogetherStackInsteadOfOverprinting) {
    launchAt({1280, 720});
    const RewardOrigin plot = RewardOrigin::world(layout::cellCentre(100));
    auto floaters = [&] {
        std::vector<Rect> rects;
        // Leaves out floaters that are already marked for destruction but still in the object
        // list.
        for (GameObject* o : engine->objects())
            if (o->name() == "RewardFloater" && !o->destroyPending())
                rects.push_back(*engine->ui().screenRect(*o));
        return rects;
    };
    CoinAddMinus::coincs()->addCoin(10, plot);
    ConTrollerExpLv::Instance()->addExp(3, plot);
    frames(1);
    const std::vector<Rect> together = floaters();
    ASSERT_EQ(together.size(), 2u);
    // Screen y grows downwards, so the second floater being higher gives a positive difference,
    // which must equal one floater's height to within a pixel.
    EXPECT_NEAR(together[0].y - together[1].y, together[0].h, 1)
        << "the experience sits a line above the coins";
    advance(2);  // both have reached their counters
    CoinAddMinus::coincs()->addCoin(10, plot);
    frames(1);
    const std::vector<Rect> later = floaters();
    ASSERT_EQ(later.size(), 1u);
    // With the first two gone, the new floater starts at the height of the earlier coins and not
    // two lines above it.
    EXPECT_NEAR(later[0].y, together[0].y, 1) << "a later reward starts a stack of its own";
}

TEST_F(FarmScreensTest, RewardsWithoutAnOriginOrAmountFloatNothing) {
    launchAt({1280, 720});
    // Three ways to earn without a floater: an amount with no origin, then no coins and no
    // experience with an origin given. Each must leave the scene without a RewardFloater.
    CoinAddMinus::coincs()->addCoin(10);
    CoinAddMinus::coincs()->addCoin(0, RewardOrigin::screen({10, 10}));
    ConTrollerExpLv::Instance()->addExp(0, RewardOrigin::screen({10, 10}));
    frames(1);
    for (GameObject* o : engine->objects()) EXPECT_NE(o->name(), "RewardFloater");
}

}  // namespace
}  // namespace farm
