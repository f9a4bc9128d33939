/*
 * Holds the record of each cell, the current mode and its price, and the operations that create
 * objects on cells. Awake fills the records from the store, and every later change goes through
 * storeRecord, which writes memory and store together. Choosing a mode sets idstt and usually
 * GiaTarGet; a tapped cell then calls InsSp, which checks the balance, pays and creates. Cells
 * that hold a stored object call loadStart instead, which is free. Elapsed times are measured
 * against the moment of the last refreshClock, not against the running clock.
 */
#include "game/core/ManagerGame.h"

#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/FarmHooks.h"
#include "game/core/GameClock.h"
#include "game/core/LuoiCS.h"
#include "game/core/ShopCs.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/device/WallClock.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr int kNoCell = 9000;  // LuuTimeNow's id for an object that stands on no cell
constexpr const char* kWallStart = "wallstart";

// Builds a store key from a field's prefix and the cell index, for example timestart12 for cell
// 12. Saved games are found by these names, so changing a prefix loses that field.
std::string key(const char* prefix, int id) { return prefix + std::to_string(id); }

// Bounds-checked lookup: a negative index or one past the end gives null. The pointer leads into
// the vector and holds only until the vector is resized.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && i < int(v.size()) ? &v[size_t(i)] : nullptr;
}

}  // namespace

// ---- records and clock -------------------------------------------------------------------

void ManagerGame::Awake() {
    FarmRun::of(engine()).claim(*this);
    // The other three arrays must cover every cell; a short scene array would be read past
    // its end by every object Part.
    const size_t n = ListIdLuoi.size();
    for (auto* field : {&timeStartLuoi, &idGiaidoan, &idcayruong})
        if (field->size() < n) field->resize(n, 0);
    wallStart_.assign(n, 0);
    PrefStore& store = engine().store();
    // A key missing from the store reads as 0, which means a free cell in the id field and no
    // timer in the two start fields.
    for (int c = 0; c < int(n); ++c) {
        ListIdLuoi[size_t(c)] = store.getInt(key("id", c), 0);
        timeStartLuoi[size_t(c)] = store.getInt(key("timestart", c), 0);
        idGiaidoan[size_t(c)] = store.getInt(key("idgiaidoan", c), 0);
        idcayruong[size_t(c)] = store.getInt(key("idcayruong", c), 0);
        wallStart_[size_t(c)] = store.getInt(key(kWallStart, c), 0);
    }
    Inspector& vars = engine().inspector();
    vars.add("ManagerGame.idstt", [this] { return idstt; });
    vars.add("ManagerGame.GiaTarGet", [this] { return GiaTarGet; });
    vars.add("ManagerGame.TimeNow", [this] { return TimeNow; });
    vars.add("Until.checkShowPanel", [] { return bool(Until::checkShowPanel); });
}

void ManagerGame::OnEnable() { refreshClock(); }

void ManagerGame::Start() {
    if (GameObject* t = tragthai.get()) mtrangthai = t->get<UiImage>();
}

void ManagerGame::OnDestroy() {
    Inspector& vars = engine().inspector();
    for (const char* name : {"ManagerGame.idstt", "ManagerGame.GiaTarGet", "ManagerGame.TimeNow",
                             "Until.checkShowPanel"})
        vars.remove(name);
}

// All four values come from one reading of the clock. With two readings, midnight at a month's end
// could fall between them, and gameClockElapsed would get a time of one month with the number of
// another.
void ManagerGame::refreshClock() {
    const LocalTime now = engine().clock().now();
    TimeNow = gameClockSeconds(now);
    WallNow = wallClockSeconds(now);
    clockYear_ = now.year;
    clockMonth_ = now.month;
}

// Seconds since the cell's timer was started, or 0 for a cell off the map or without a timer. The
// wall-clock start is preferred because the game clock repeats: exactly one year after a start on
// 9 March the game-clock values are equal and would give 0, while the wall clock gives 365 × 86400
// = 31,536,000.
int ManagerGame::elapsedAt(int id) const {
    if (id < 0 || id >= cellCount() || timeStartLuoi[size_t(id)] == 0) return 0;  // no timer
    // The store's table has turned a wall-clock start before 2020 into 0 (none): the game-clock
    // start measures it instead. One ahead of the clock means the clock was set back.
    if (const int wall = wallStart_[size_t(id)]; wall != 0) return wall <= WallNow ? WallNow - wall : 0;
    // This path serves records that have no wall-clock start. It can look back across one month
    // end at most.
    return gameClockElapsed(timeStartLuoi[size_t(id)], TimeNow, clockYear_, clockMonth_);
}

// Valid indices run from 0 to cellCount() - 1. The caller's name goes into the warning, and
// callers must stop on false, since they index the record arrays next.
bool ManagerGame::checkCell(int id, const char* what) const {
    if (id >= 0 && id < cellCount()) return true;
    engine().log().warn("game", std::string(what) + ": cell " + std::to_string(id) +
                                    " is not on the map (0-" + std::to_string(cellCount() - 1) +
                                    "); ignored");
    return false;
}

// Does not check the index itself, so callers must have passed it through checkCell first.
void ManagerGame::storeRecord(const char* prefix, std::vector<int>& field, int id, int value) {
    field[size_t(id)] = value;
    engine().store().setInt(key(prefix, id), value);
}

// Starts or restarts the timer of a cell. The clock is refreshed before the index is looked at, so
// an object that stands on no cell still gets a current TimeNow.
void ManagerGame::LuuTimeNow(int id) {
    refreshClock();
    // Tested before checkCell so that this agreed id does not end in a warning about a cell off
    // the map.
    if (id == kNoCell) return;
    if (!checkCell(id, "LuuTimeNow")) return;
    storeRecord("timestart", timeStartLuoi, id, TimeNow);
    storeRecord(kWallStart, wallStart_, id, WallNow);
}

// Both forms of the start are cleared together, so the two cannot describe different timers.
void ManagerGame::clearStart(int id) {
    if (!checkCell(id, "clearStart")) return;
    storeRecord("timestart", timeStartLuoi, id, 0);
    storeRecord(kWallStart, wallStart_, id, 0);
}

// Copies the original start and does not take a new one, so a timer that has run for 600 seconds
// still shows 600 on the new cell.
void ManagerGame::copyStart(int from, int to) {
    if (!checkCell(from, "copyStart") || !checkCell(to, "copyStart")) return;
    storeRecord("timestart", timeStartLuoi, to, timeStartLuoi[size_t(from)]);
    storeRecord(kWallStart, wallStart_, to, wallStart_[size_t(from)]);
}

// Makes a cell free: with id 0 the cell creates nothing at the next start, and the other fields
// are reset so that the next object does not inherit a timer or a stage.
void ManagerGame::RemotePos(int id) {
    if (!checkCell(id, "RemotePos")) return;
    storeRecord("id", ListIdLuoi, id, 0);
    clearStart(id);
    storeRecord("idgiaidoan", idGiaidoan, id, 0);
    storeRecord("idcayruong", idcayruong, id, 0);
}

// Moves a whole record and then frees the old cell. Moving kind 4 from cell 3 to cell 7 leaves id7
// at 4 and id3 at 0. Whatever record the target held is overwritten, so the caller must choose a
// free cell. Only the records move here, not the object in the scene.
void ManagerGame::changeData(int posstart, int posnew) {
    if (!checkCell(posstart, "changeData") || !checkCell(posnew, "changeData")) return;
    // Moving a record onto itself would copy it and then clear it: the object would be lost.
    if (posstart == posnew) return;
    storeRecord("id", ListIdLuoi, posnew, ListIdLuoi[size_t(posstart)]);
    copyStart(posstart, posnew);
    storeRecord("idgiaidoan", idGiaidoan, posnew, idGiaidoan[size_t(posstart)]);
    storeRecord("idcayruong", idcayruong, posnew, idcayruong[size_t(posstart)]);
    RemotePos(posstart);
}

// ---- modes and placing ---------------------------------------------------------------------

bool ManagerGame::tutorialFlag(int i) const { return TutorialSteps::flag(i) == 1; }

// Callers set idstt before this call, because the shovel's mark is switched by it.
void ManagerGame::showIndicator(const std::string& sprite) {
    // Every change of mode shows its indicator, so the shovel's mark follows here too.
    if (GameObject* mark = shovelOn.get()) mark->setActive(idstt == 2);
    if (!mtrangthai) return;
    mtrangthai->sprite = sprite;
    // The natural size comes from the art catalogue; without one (tests) the size stays.
    if (engine().ui().catalogOrNull()) mtrangthai->setNativeSize();
}

// Mode 2, the shovel, is handled first and returns early: it places nothing, so it needs no price
// and leaves GiaTarGet as it was. Every other mode must have an entry in giaSanPham, and an
// unknown one changes nothing.
void ManagerGame::selectmode(int id) {
    if (id == 2) {
        idstt = 2;
        if (const auto* s = entry(ListImgStt, 2)) showIndicator(*s);
        if (tutorialFlag(17))
            if (GameObject* b = btback.get()) b->setActive(true);
        return;
    }
    const int* price = entry(giaSanPham, id);
    // Kind 0 is refused even though the price list can have an entry at that index.
    if (id < 1 || !price) {
        engine().log().warn("game", "selectmode: no object kind " + std::to_string(id) +
                                        "; ignored");
        return;
    }
    idstt = id;
    GiaTarGet = *price;
    if (const auto* s = entry(ListImgStt, id)) showIndicator(*s);
    if (ShopCs* shop = ShopCs::Instance()) shop->BtX();
    // Mode 1 is the one the back button returns to, so it does not show the button. Mode 3 shows
    // it once tutorial flag 17 is set, and the other kinds show it at once.
    const bool showBack = !(id == 1 || (id == 3 && !tutorialFlag(17)));
    if (showBack)
        if (GameObject* b = btback.get()) b->setActive(true);
    if (tutorialFlag(8) && TutorialSteps::flag(9) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdchonnhamay();
}

// Chooses which decoration mode 3 will place. The balance is only compared here; the coins are
// taken by InsSp when the decoration is put down. The experience is granted at each choice.
void ManagerGame::SelectTrangTri(int id) {
    const int* price = entry(giavattrangtri, id);
    if (!price) {
        engine().log().warn("game", "SelectTrangTri: no decoration " + std::to_string(id) +
                                        "; ignored");
        return;
    }
    if (TutorialSteps::flag(4) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdlayvattrangtri();
    farmHooks().playSound(3, 2);
    CoinAddMinus* coins = CoinAddMinus::coincs();
    if (!coins || coins->Coin < *price) {
        farmHooks().message(0);
        return;
    }
    if (auto* lv = ConTrollerExpLv::Instance())
        if (const int* exp = entry(expvattrangtri, id)) lv->addExp(*exp);
    idvattragtridcchon = id;
    // Selecting the object outside the grid drops the cell selected before, which would otherwise
    // keep the highlight of the old mode.
    selectObj(datngoai.get());
    if (tutorialFlag(17))
        if (GameObject* b = btback.get()) b->setActive(true);
    idstt = 3;
    const std::string* look = entry(ListVatTrangTri, id);
    if (look && ListImgStt.size() > 3) {
        // The cells take their highlight from ListImgStt, so replacing entry 3 makes a selected
        // cell show this very decoration.
        ListImgStt[3] = *look;
        showIndicator(*look);
    }
    // Each decoration has its own price, which takes the place of the general one for kind 3.
    GiaTarGet = *price;
    if (ShopCs* shop = ShopCs::Instance()) shop->BtX();
}

// Returns to mode 1. Any selected cell is released first, so a tap that follows selects again and
// does not place at once.
void ManagerGame::BackMacDinh() {
    farmHooks().playSound(2, 0);
    selectObj(datngoai.get());
    if (GameObject* b = btback.get()) b->setActive(false);
    selectmode(1);
}

void ManagerGame::toggleShovel() {
    if (idstt == 2)
        BackMacDinh();
    else
        selectmode(2);
}

// Makes an object the current selection and releases the previous one, so the highlight moves from
// cell to cell. obj2 remembers the selection for the next call. A previous object without a
// LuoiCS, such as datngoai, just loses its sprite.
void ManagerGame::selectObj(GameObject* hiha) {
    obj1 = hiha;
    farmHooks().playSound(3, 0);
    if (GameObject* previous = obj2.get()) {
        if (auto* sprite = previous->get<SpriteRenderer>()) sprite->sprite.clear();
        if (auto* cell = previous->get<LuoiCS>()) cell->check = false;
    }
    obj2 = obj1;
}

// Gives null, with a warning, for kinds that cannot be built: an index outside the list, an empty
// template, or kind 2, which is the shovel and refused whatever the list holds.
const Template* ManagerGame::templateOf(int idvat) const {
    const Template* tmpl = entry(sp, idvat);
    if (idvat == 2 || !tmpl || !*tmpl) {
        engine().log().warn("game", "object kind " + std::to_string(idvat) +
                                        " has no template; nothing created");
        return nullptr;
    }
    return tmpl;
}

GameObject& ManagerGame::createKind(const Template& tmpl, const GameObject& pos, int idvat) {
    // Objects of kind 1 are grouped under charuong; the other kinds get no parent.
    GameObject* parent = idvat == 1 ? charuong.get() : nullptr;
    return engine().instantiate(tmpl, pos.position(), {}, parent);
}

// Places a bought object and returns true only when it was paid for and created. The caller then
// writes the cell's record, which this method does not touch. A balance equal to the price is
// enough: 20 coins at a price of 20 leave 0. Without a coin counter the placing is refused like
// one that costs too much.
bool ManagerGame::InsSp(const GameObject& pos, int idvat) {
    CoinAddMinus* coins = CoinAddMinus::coincs();
    if (!coins || coins->Coin < GiaTarGet) {
        farmHooks().message(0);
        return false;
    }
    // Refuse before paying: a kind that cannot be built must not cost anything.
    const Template* tmpl = templateOf(idvat);
    if (!tmpl) return false;
    coins->minusCoin(GiaTarGet);
    createKind(*tmpl, pos, idvat);
    if (effect) engine().instantiate(effect, pos.position());
    farmHooks().playSound(1, 3);
    return true;
}

// Brings back an object from its record without the price, effect and sound of a new placing. An
// unknown kind creates nothing, and its record stays as it is.
void ManagerGame::loadStart(const GameObject& pos, int idvat) {
    if (const Template* tmpl = templateOf(idvat)) createKind(*tmpl, pos, idvat);
}

}  // namespace farm
