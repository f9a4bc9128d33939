/*
 * Builds the farm's opening state in one pass: the tables on ManagerGame, the grid, the house, the
 * HUD, the dialogs and the tutorial guide. buildFarmScene drives it, and its helpers either create
 * objects and return them or copy content and widget pointers into a controller. Later steps take
 * what earlier ones made: the HUD reads a picture from the filled tables, the shop is given the
 * level controller, and the tutorial guide needs the grid, the house and the HUD's canvas. The
 * click handlers set here hold checked references to their controllers, because they outlast the
 * build.
 */
#include "game/scenes/FarmScene.h"

#include <array>
#include <string>

#include "game/content/GameContent.h"
#include "game/ads/GiftScene.h"
#include "game/animals/PenTemplate.h"
#include "game/core/CellOccupant.h"
#include "game/core/CodeInsMap.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/EffectTemplate.h"
#include "game/core/FarmHud.h"
#include "game/core/FarmLayout.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/ShopPanel.h"
#include "game/core/WarehousePanel.h"
#include "game/crops/DecorationTemplate.h"
#include "game/crops/FieldPlotTemplate.h"
#include "game/crops/FruitTreeTemplate.h"
#include "game/factories/FeedMillTemplate.h"
#include "game/factories/ProductionTemplate.h"
#include "game/frontend/FrontendScene.h"
#include "game/frontend/HomeControls.h"
#include "game/orders/OrderBoardPanel.h"
#include "game/tutorial/BtBackHd.h"
#include "game/tutorial/HuongDanbandau.h"
#include "game/tutorial/TutorialPanels.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

namespace {

// Lower than kCellMarkOrder, so the cell marks are drawn over the ground picture and not hidden by
// it.
constexpr int kGroundOrder = -1000;
constexpr int kCellMarkOrder = -900;
// The settings button stands below the coins at the top right.
constexpr float kSettingsTop = 118;
constexpr int kSettingsSortOrder = 2;  // over the HUD and the tutorial's blocker, under the shop
// The water at the edges of the background art.
const Color kOpenSea = Color::rgba8(0x5b, 0xb5, 0xe0);

// A diamond of `rows` × `columns` cells around the local origin, shrunk by `inset` (a fraction
// of a cell) on every side so that it overlaps only the cells it covers, not their neighbours.
PolygonShape diamond(float rows, float columns, float inset) {
    // One column is a step right and down by half a cell, one row a step left and down. For a
    // single cell with inset 0.02, r and c are 0.48, so the top corner at(-r, -c) lies at (0, 0.96
    // * halfH) and the right corner at(-r, c) at (0.96 * halfW, 0).
    const float halfW = layout::kCellWidth / 2, halfH = layout::kCellHeight / 2;
    const float r = rows / 2 - inset, c = columns / 2 - inset;
    auto at = [&](float dr, float dc) {
        return Vec2{(dc - dr) * halfW, -(dr + dc) * halfH};
    };
    // The corners run top, right, bottom, left; out of this order the outline would cross itself.
    return PolygonShape{{at(-r, -c), at(-r, c), at(r, c), at(r, -c)}};
}

// Copies the content tables into the manager and builds a template for each kind it knows.
// kindOf() gives the slot of a class with a single kind; fruit trees and pens can have several, so
// they are found by walking all kinds.
void fillManagerTables(ManagerGame& mg, const GameContent& content) {
    mg.ListImgStt = content.listImgStt();
    mg.ListVatTrangTri = content.listVatTrangTri();
    mg.caymam = content.caymam();
    mg.caytrung = content.caytrung();
    mg.caythuhoach = content.caythuhoach();
    mg.giavattrangtri = content.giavattrangtri();
    mg.expvattrangtri = content.expvattrangtri();
    mg.timepttungcay = content.timepttungcay();
    mg.giaSanPham = content.giaSanPham();
    // These four vectors get one zero per cell, which makes every number from 0 to kCellCount - 1
    // a valid index.
    mg.ListIdLuoi.assign(layout::kCellCount, 0);
    mg.timeStartLuoi.assign(layout::kCellCount, 0);
    mg.idGiaidoan.assign(layout::kCellCount, 0);
    mg.idcayruong.assign(layout::kCellCount, 0);
    // Must come before the writes below, which index by kind and do not grow the vector. A kind
    // that none of them fills keeps an empty Template.
    mg.sp.assign(content.kinds().size(), Template{});
    mg.sp[size_t(content.kindOf(KindClass::FieldPlot))] = fieldPlotTemplate(content);
    mg.sp[size_t(content.kindOf(KindClass::Decoration))] = decorationTemplate(content);
    for (size_t k = 0; k < content.kinds().size(); ++k) {
        if (content.kinds()[k].kindClass == KindClass::FruitTree)
            mg.sp[k] = fruitTreeTemplate(content.kinds()[k]);
        if (content.kinds()[k].kindClass == KindClass::Pen) mg.sp[k] = penTemplate(content, int(k));
    }
    for (const KindClass c : {KindClass::Production1, KindClass::Production2, KindClass::Production3})
        mg.sp[size_t(content.kindOf(c))] = productionTemplate(content, content.kindOf(c));
    mg.sp[size_t(content.kindOf(KindClass::FeedMill))] = feedMillTemplate(content);
    mg.effect = effectTemplate("PlaceEffect", "effects/place", 0.8);
}

// The grid's cells under one parent, numbered by CodeInsMap; returns the parent.
GameObject& buildGrid(Engine& e, CodeInsMap& map) {
    GameObject& chadat = e.create("HuongDanbandau.chadat");
    const PolygonShape cellShape = diamond(1, 1, 0.02f);
    // The index i sets a cell's name, position, draw order and place in map.luoi, so cells must be
    // made and appended in rising order for these to agree.
    for (int i = 0; i < layout::kCellCount; ++i) {
        GameObject& cell = e.create("CodeInsMap.luoi[" + std::to_string(i) + "]", &chadat);
        cell.setTag("luoi");
        cell.setPosition(layout::cellCentre(i));
        cell.add<SpriteRenderer>().order = layout::cellOrder(i);
        cell.add<Collider>(cellShape, true);
        cell.add<LuoiCS>();
        GameObject& mark = e.create("mark", &cell);
        mark.add<SpriteRenderer>("grid/cell_mark").order = kCellMarkOrder;
        map.luoi.push_back(&cell);
    }
    return chadat;
}

GameObject& buildHouse(Engine& e) {
    GameObject& house = e.create("HuongDanbandau.nhachinh");
    house.setPosition(layout::housePosition());
    house.add<SpriteRenderer>("house/house_1").order = layout::houseOrder();
    // Small enough to stay inside the picture's base (the tap area is its clickArea), yet over
    // all four cells it stands on, which it takes out of play.
    house.add<Collider>(diamond(2, 2, 0.55f), true);
    // With everyCell the house claims all the cells its collider overlaps. Inset 0.55 leaves the
    // shape reaching 1 - 0.55 = 0.45 of a cell from the centre, which is past the 0.02 gap where
    // each neighbouring cell's own shape starts.
    house.add<CellOccupant>().everyCell = true;
    return house;
}

// Hands the level controller its HUD widgets, dialog parts and camera, then points the dialog's
// close button back at it. The HUD and the dialog must already be built, as their pointers are
// copied here.
void wireLevels(ConTrollerExpLv& lv, const FarmHud& hud, const LevelUpDialog& d,
                GameObject& camera, const GameContent& content) {
    lv.Text = hud.level;
    lv.thanhLoadLv = hud.xpBar;
    lv.objlenlv = d.objlenlv;
    lv.Dailog = d.Dailog;
    lv.coqua = d.coqua;
    lv.dailogkoqua = d.dailogkoqua;
    lv.ShowLvQua = d.ShowLvQua;
    lv.ShowLvKoQua = d.ShowLvKoQua;
    lv.ImgShowQua = d.ImgShowQua;
    lv.mayanh = &camera;
    lv.effect = effectTemplate("LevelUpEffect", "effects/levelup", 1.5);
    // mokhoa and VatKhoa run in parallel: each object in the first has one lock picture at the
    // same index in the second.
    for (GameObject* b : d.mokhoa) lv.mokhoa.emplace_back(b);
    lv.VatKhoa.assign(d.mokhoa.size(), "ui/icon_lock");
    (void)content;
    // The reference is tested on each click, so a click after the controller is gone does nothing.
    d.close->get<UiButton>()->onClick = [ref = ComponentRef<ConTrollerExpLv>(&lv)] {
        if (ref) ref->BtXClick();
    };
}

}  // namespace

void buildFarmScene(Engine& e, const GameContent& content) {
    e.registerAsset("ClickNut", readyMarkerTemplate());
    GameObject& managerObject = e.create("ManagerGame");
    ManagerGame& mg = managerObject.add<ManagerGame>();
    // Filled at once because buildFarmHud below is given an entry of mg.ListImgStt, which would be
    // out of range in an empty table.
    fillManagerTables(mg, content);
    HuongDanbandau& tutorial = e.create("HuongDanbandau").add<HuongDanbandau>();

    GameObject& camera = e.create("Main Camera");
    camera.setPosition(layout::kCameraStart);
    const Vec2 screen = e.ui().screenSize();
    Camera& view = camera.add<Camera>();
    // The opening view depends on the window's shape, width over height: about 1.78 for 1280 x 720
    // and 0.56 for 720 x 1280.
    view.setSize(layout::openingHalfHeight(screen.x / screen.y));
    // Beyond the edges of the background art, seen from far back on upright screens: open sea.
    view.background = kOpenSea;
    std::array<GameObject*, 4> bounds{};
    for (size_t i = 0; i < bounds.size(); ++i) {
        bounds[i] = &e.create("TouchCamera.Moc[" + std::to_string(i) + "]");
        bounds[i]->setPosition(layout::kCameraBounds[i]);
    }

    GameObject& ground = e.create("ground");
    ground.add<SpriteRenderer>("ground/background").order = kGroundOrder;

    CodeInsMap& map = e.create("CodeInsMap").add<CodeInsMap>();
    GameObject& grid = buildGrid(e, map);
    mg.charuong = &e.create("ManagerGame.charuong");
    GameObject& datngoai = e.create("ManagerGame.datngoai");
    datngoai.add<SpriteRenderer>();
    mg.datngoai = &datngoai;
    GameObject& house = buildHouse(e);

    const int plotKind = content.kindOf(KindClass::FieldPlot);
    FarmHud hud = buildFarmHud(e, content, mg.ListImgStt[size_t(plotKind)]);
    mg.tragthai = hud.tragthai;
    mg.btback = hud.btback;
    mg.shovelOn = hud.shovelOn;
    hud.coins->add<CoinAddMinus>();
    ComponentRef<ManagerGame> manager(&mg);
    hud.shovel->get<UiButton>()->onClick = [manager] {
        if (manager) manager->toggleShovel();
    };
    BtBackHd& backHint = hud.btback->add<BtBackHd>();
    backHint.bantay = hud.backHand;
    hud.btback->get<UiButton>()->onClick = [manager, hint = ComponentRef<BtBackHd>(&backHint)] {
        if (hint) hint->click();
        if (manager) manager->BackMacDinh();
    };

    LevelUpDialog dialog = buildLevelUpDialog(e, content);
    // Comes after the HUD and the dialog, whose parts wireLevels copies, and before the shop,
    // which takes the controller as an argument.
    ConTrollerExpLv& levels = e.create("ConTrollerExpLv").add<ConTrollerExpLv>();
    wireLevels(levels, hud, dialog, camera, content);
    buildShop(e, content, mg, levels, *hud.canvas);
    buildWarehouse(e, content, house);
    buildOrderBoard(e, content, *hud.canvas);
    buildFrontend(e, content, camera, bounds, *hud.btback);
    FixedTexts texts(e, content);
    buildExitBox(e, texts);
    // Above the first play's screen blocker: music, sound and quitting are never held back.
    GameObject& settings = e.create("Settings");
    settings.add<Canvas>().sortOrder = kSettingsSortOrder;
    buildSettings(e, texts, settings, kSettingsTop);
    buildGift(e, content, *hud.gift);
    // Valid only once buildGrid has filled map.luoi; before that the index would lie past the end.
    GameObject& tutorialCell = *map.luoi[HuongDanbandau::kTutorialCell].get();
    buildTutorialGuide(e, content,
                       {tutorial, grid, tutorialCell, house, camera, *hud.canvas, *hud.btback});
}

}  // namespace farm
