// Every text on the farm's screens reads at every window size players use, in both languages:
// drawn at least at the smallest readable size and fitting its box (shrunk if need be) on the
// farm, every tab of the shop, every group of the warehouse and the level-up dialog.
#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/ShopCs.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace farm {
namespace {

struct ScreensTextFitTest : testkit::FarmSceneTest {
    /// Every text of the frame on screen now that overflows its box or is drawn below the
    /// smallest size, with why.
    std::vector<std::string> unreadable() {
        DrawList list;
        buildDrawList(*engine, art, list);
        const Vec2 screen = engine->ui().screenSize();
        const float smallest = Ui::kMinTextPx * engine->ui().canvasScale();
        std::vector<std::string> found;
        for (const DrawCommand& c : list.commands) {
            const auto* t = std::get_if<TextDraw>(&c.item);
            if (!t || t->minFontPx <= 0) continue;  // map labels zoom with the map
            Rect visible{0, 0, screen.x, screen.y};
            if (c.clip) visible = *c.clip;
            if (t->box.x + t->box.w <= visible.x || t->box.x >= visible.x + visible.w ||
                t->box.y + t->box.h <= visible.y || t->box.y >= visible.y + visible.h)
                continue;
            const TextCache::Fit fit = renderer->renderer().text().fit(*t);
            if (!fit.fits) found.push_back("\"" + t->text + "\" overflows its box");
            if (fit.px < smallest - 1) found.push_back("\"" + t->text + "\" is drawn small");
        }
        return found;
    }
    void expectReadable(const char* screen) {
        for (const std::string& s : unreadable()) ADD_FAILURE() << screen << ": " << s;
    }
    void openMeasuringRenderer() {
        std::string error;
        renderer = OffscreenRenderer::create(64, 64, noArt, log, {}, &error);
        ASSERT_TRUE(renderer) << error;
    }
    void launchAt(const char* language, Vec2 size, float textScale = 1) {
        wipeStore();
        launch(language);
        engine->ui().setCatalog(&art);
        engine->ui().setScreenSize(size);
        engine->ui().setControlScale(textScale);
        launchFarm();
        frames(2);
    }
    void expectShopTabsReadable() {
        ShopCs& shop = *ShopCs::Instance();
        shop.ClickBtShop();
        for (int tab = 0; tab < 3; ++tab) {
            shop.selectDailog(tab);
            advance(1);
            expectReadable(("shop tab " + std::to_string(tab)).c_str());
        }
        shop.BtX();
    }

    SpriteCatalog art = SpriteCatalog::load(FARM_DATA_DIR "/art");
    SpriteCatalog noArt;  // the measuring renderer draws no sprites
    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(ScreensTextFitTest, EveryTextFitsItsBoxAtEverySizeAndLanguage) {
    openMeasuringRenderer();
    for (const char* language : {"English", "Vietnamese"})
        for (Vec2 size : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{1920, 1080}, Vec2{720, 1280}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.x)) + "x" +
                         std::to_string(int(size.y)));
            launchAt(language, size);
            expectReadable("farm");
            expectShopTabsReadable();
            DaiLogMainHouse& house = *DaiLogMainHouse::Instance();
            house.showdailog();
            for (size_t group = 0; group < house.Scrollsp.size(); ++group) {
                advance(1);
                expectReadable(("warehouse group " + std::to_string(group)).c_str());
                house.ClickRotate();
            }
            house.BtX();
            ConTrollerExpLv::Instance()->addExp(1000);
            advance(1.5);
            expectReadable("level-up dialog");
        }
}

// A larger text size must not leave the shop too wide for a narrow window, which would shrink
// the whole panel and its texts below the smallest size again.
TEST_F(ScreensTextFitTest, TheShopReadsAtEveryTextSizeOnNarrowWindows) {
    struct Case {
        Vec2 size;
        float textScale;
    };
    const Case cases[] = {
        {{720, 1280}, 1}, {{720, 1280}, 1.25f}, {{720, 1280}, 1.5f},
        {{800, 600}, 1},  {{800, 600}, 1.25f},  {{800, 600}, 1.5f},
    };
    openMeasuringRenderer();
    for (const char* language : {"English", "Vietnamese"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(int(c.size.x)) + "x" +
                         std::to_string(int(c.size.y)) + " text " +
                         std::to_string(int(c.textScale * 100)) + "%");
            launchAt(language, c.size, c.textScale);
            expectShopTabsReadable();
        }
}

}  // namespace
}  // namespace farm
