/*
 * Runs a field plot as a small state machine over idgiaidoan: bare, tilled, growing, ripe and back
 * to bare. The plot first takes a grid cell, by trigger contact or by the search in Start, and
 * restore then rebuilds its state from that cell's record. From there OnPointerUp picks the action
 * for the current stage, while tilling, growth and removal run as timed sequences. Stage changes
 * in play go through setStage, which updates the field, the ready bubble and the stored record
 * together; restore sets the field directly when a record is unusable, so the stored value
 * survives.
 */
#include "game/crops/RuongCS.h"

#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/FarmHooks.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/MapObjectParts.h"
#include "game/core/MoveObjAll.h"
#include "game/core/ShopCs.h"
#include "game/core/Until.h"
#include "game/core/TutorialSteps.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr double kBounceSeconds = 0.1;
constexpr int kSoilAbove = 1;  // the plot draws just above its cell
constexpr int kCropAbove = 3;  // and its crop above it
constexpr int kShovelMode = 2;

// Gives null for an index out of range: with three items, -1 and 3 both give null. Crop ids can
// come from stored records, so callers test the result.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && i < int(v.size()) ? &v[size_t(i)] : nullptr;
}

Vec3 scaled(float s) { return {s, s, 1}; }

}  // namespace

// ---- arrival and restore -------------------------------------------------------------------

void RuongCS::Awake() {
    GameObject& self = gameObject();
    anhidme = self.get<SpriteRenderer>();
    tree = self.child(0);
    if (GameObject* crop = tree.get()) anhcay = crop->get<SpriteRenderer>();
    if (GameObject* c = Clock.get()) csdongho = c->get<DongHoAllGame>();
    moveitme = self.get<MoveObjAll>();
    // After a move idme and luoipositme must name the new cell, since setStage, harvest and
    // delayXucdat work on the cell they name.
    if (moveitme)
        moveitme->onMoved = [this](GameObject& cellObject, int id) {
            idme = id;
            luoipositme = &cellObject;
        };
}

void RuongCS::OnTriggerEnter(Collider& other) {
    // khoavacham keeps the plot on the first cell it takes, whatever cells it touches later.
    // Contacts during an open panel are dropped, and Start makes up for that.
    if (Until::checkShowPanel || khoavacham || !other.gameObject().compareTag("luoi")) return;
    if (auto* c = other.gameObject().get<LuoiCS>()) takeCell(*c);
}

void RuongCS::takeCell(LuoiCS& c) {
    khoavacham = true;
    GameObject& cellObject = c.gameObject();
    luoipositme = &cellObject;
    if (moveitme) moveitme->posCurrent = &cellObject;
    idme = c.idluoi;
    ManagerGame* mg = ManagerGame::Instance();
    if (mg && mg->checkCell(idme, "field plot")) idgiaidoan = mg->idGiaidoan[size_t(idme)];
    const auto* cellSprite = cellObject.get<SpriteRenderer>();
    const int order = cellSprite ? cellSprite->order : 0;
    if (anhidme) anhidme->order = order + kSoilAbove;
    if (anhcay) anhcay->order = order + kCropAbove;
    cellObject.setActive(false);
}

void RuongCS::Start() {
    if (!khoavacham) {
        // No contact came (a panel was open when the plot arrived): the cell under the plot's
        // centre is its cell all the same, never cell 0 by default.
        auto under = engine().physics().overlapPoint(gameObject().position().xy(),
                                                     [](const Collider& c) {
                                                         return c.gameObject().compareTag("luoi");
                                                     });
        LuoiCS* c = under.empty() ? nullptr : under.front()->gameObject().get<LuoiCS>();
        if (!c) {
            engine().log().warn("crops", "a field plot stands on no grid cell; it stays inert");
            setEnabled(false);
            return;
        }
        takeCell(*c);
    }
    restore();
}

void RuongCS::restore() {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(idme, "field plot")) return;
    idgiaidoan = mg->idGiaidoan[size_t(idme)];
    if (moveitme) moveitme->idbandau = idme;
    const int crop = mg->idcayruong[size_t(idme)];
    // Past this test a growing or ripe crop id is in range for caythuhoach, which lets the ripe
    // case index it directly.
    if ((idgiaidoan == kGrowing || idgiaidoan == kRipe) && !entry(mg->caythuhoach, crop)) {
        // A stored crop the game does not know: the plot shows as tilled, and the record is
        // left for a later version to read; the next seed bought overwrites it.
        engine().log().warn("crops", "cell " + std::to_string(idme) + " holds unknown crop " +
                                         std::to_string(crop) + "; shown as tilled");
        idgiaidoan = kTilled;
    }
    switch (idgiaidoan) {
    case kRipe: {
        showSoil(imgdat.size() > 1 ? imgdat[1] : std::string());
        idcaynow = crop;
        showCrop(mg->caythuhoach[size_t(crop)]);
        showReady();
        const ShopCs* shop = ShopCs::Instance();
        const int* exp = shop ? entry(shop->expList, crop) : nullptr;
        expTree = exp ? *exp : 0;
        break;
    }
    case kGrowing: {
        showSoil(imgdat.size() > 1 ? imgdat[1] : std::string());
        // With a start of 0, timedachay stays 0 and StartTreePt stamps the present time. Otherwise
        // StartTreePt takes the elapsed seconds off the growth time: a 300-second crop started 120
        // seconds ago has 180 left, and one started 400 seconds ago gets -100 and ripens on the
        // first pass of ChayCayPt.
        if (mg->timeStartLuoi[size_t(idme)] != 0) timedachay = mg->elapsedAt(idme);
        StartTreePt(crop);
        break;
    }
    case kTilled: showSoil(imgdat.size() > 1 ? imgdat[1] : std::string()); break;
    case kBare: break;
    default:
        engine().log().warn("crops", "cell " + std::to_string(idme) + " holds unknown stage " +
                                         std::to_string(idgiaidoan) + "; shown as bare");
        idgiaidoan = kBare;
    }
}

// ---- looks and record ------------------------------------------------------------------------

void RuongCS::showSoil(const std::string& look) {
    if (anhidme && !look.empty()) anhidme->sprite = look;
}

void RuongCS::showCrop(const std::string& look) {
    if (anhcay) anhcay->sprite = look;
}

void RuongCS::showReady() {
    GameObject* marker = readyMarker.get();
    if (!marker) return;
    const bool ripe = idgiaidoan == kRipe;
    if (marker->activeSelf() != ripe) marker->setActive(ripe);
    const ManagerGame* mg = ManagerGame::Instance();
    const std::string* look = mg ? entry(mg->caythuhoach, idcaynow) : nullptr;
    if (GameObject* crop = marker->child(0); crop && look)
        if (auto* s = crop->get<SpriteRenderer>()) s->sprite = *look;
}

// idcaynow must be set before this call, as showReady draws that crop. The field and the bubble
// change even when the cell check then fails and nothing is stored.
void RuongCS::setStage(int stage) {
    idgiaidoan = stage;
    showReady();
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(idme, "field plot")) return;
    mg->idGiaidoan[size_t(idme)] = stage;
    engine().store().setInt("idgiaidoan" + std::to_string(idme), stage);
}

// ---- taps --------------------------------------------------------------------------------------

Sequence RuongCS::demtgkhoa() {
    co_await wait(kHoldSeconds);
    khoa = false;
}

void RuongCS::OnPointerDown(const PointerEvent&) {
    // The hold timer starts only while khoa is armed; it disarms khoa after 0.2 seconds, and the
    // release that follows a hold arms it again.
    if (Until::checkShowPanel || engine().input().pointerOverUi() || !khoa) return;
    holdStarted_ = true;
    demkhoa = startSequence(demtgkhoa());
}

void RuongCS::OnPointerUp(const PointerEvent& e) {
    if (Until::checkShowPanel) return;
    ManagerGame* mg = ManagerGame::Instance();
    if (mg && mg->idstt == kShovelMode) {
        farmHooks().playSound(2, 0);
        startSequence(delayXucdat(e.world));
        return;
    }
    farmHooks().playSound(2, 0);
    if (!khoa) {  // held: not a tap (a one-second hold moves the plot instead)
        khoa = true;
        return;
    }
    if (engine().input().pointerOverUi()) return;
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale,
                          scaled(kRestScale * kTapBounce), kBounceSeconds, Ease::Linear,
                          engine().scheduler().now());
    startSequence(scaleSmall());
    // The timer must end with a quick tap: left running after a release at 0.1 seconds, it would
    // clear khoa at 0.2 and the next tap would count as a hold.
    if (holdStarted_) {
        holdStarted_ = false;
        khoa = true;
        stopSequence(demkhoa);
    }
    switch (idgiaidoan) {
    case kBare:
        if (GameObject* l = load.get()) l->setActive(true);
        startSequence(Datss());
        break;
    case kTilled:
        if (ShopCs* shop = ShopCs::Instance()) shop->ShowSelectTree(gameObject());
        break;
    case kGrowing:
        if (csdongho) csdongho->Dem(timeclock);
        break;
    case kRipe: harvest(); break;
    }
}

Sequence RuongCS::scaleSmall() {
    co_await wait(kBounceSeconds);
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, scaled(kRestScale),
                          kBounceSeconds, Ease::Linear, engine().scheduler().now());
}

// ---- the cycle --------------------------------------------------------------------------------

Sequence RuongCS::Datss() {
    co_await wait(kTillSeconds);
    if (GameObject* l = load.get()) l->setActive(false);
    showSoil(imgdat.size() > 1 ? imgdat[1] : std::string());
    // Two taps within the tilling second run two tillings: only the first one pays.
    if (idgiaidoan == kBare)
        if (CoinAddMinus* coins = CoinAddMinus::coincs())
            coins->addCoin(1, RewardOrigin::world(gameObject().position()));
    // Comes after the coin test, which needs the stage still bare to tell the first tilling from a
    // second.
    setStage(kTilled);
    if (TutorialSteps::flag(2) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->Sangbuocchoncay(gameObject().position());
}

void RuongCS::StartTreePt(int idcay) {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(idme, "field plot")) return;
    const std::string* first = entry(mg->caymam, idcay);
    const std::string* middle = entry(mg->caytrung, idcay);
    const std::string* ripe = entry(mg->caythuhoach, idcay);
    const int* seconds = entry(mg->timepttungcay, idcay);
    // The crop must be present in all four tables before anything is changed, so an unknown id
    // leaves the plot and its record untouched.
    if (!first || !middle || !ripe || !seconds) {
        engine().log().warn("crops", "no crop " + std::to_string(idcay) + " to plant; ignored");
        return;
    }
    idcaynow = idcay;
    const ShopCs* shop = ShopCs::Instance();
    const int* exp = shop ? entry(shop->expList, idcay) : nullptr;
    expTree = exp ? *exp : 0;
    imgcay = {*first, *middle, *ripe};
    timept = *seconds;
    showCrop(imgcay[0]);
    setStage(kGrowing);
    mg->idcayruong[size_t(idme)] = idcay;
    engine().store().setInt("idcayruong" + std::to_string(idme), idcay);
    // harvest clears the start, so a new crop is stamped here; a restored one keeps its old stamp,
    // without which its growth would begin again at each load.
    if (mg->timeStartLuoi[size_t(idme)] == 0) mg->LuuTimeNow(idme);
    timeclock = timept - timedachay;
    // Only one countdown may run; two would each take a second off timeclock, and the crop would
    // ripen in half the time.
    stopSequence(demcatpt);
    demcatpt = startSequence(ChayCayPt());
}

Sequence RuongCS::ChayCayPt() {
    while (true) {
        if (timeclock > 0) {
            // The middle look begins when two thirds of the time is left. Integer division rounds
            // down: for timept 100 the limit is 66, reached after 34 seconds. The sprite test
            // skips a look already shown.
            if (timeclock <= (2 * timept) / 3 && anhcay && anhcay->sprite != imgcay[1])
                showCrop(imgcay[1]);
        } else {
            showCrop(imgcay[2]);
            // Without this reset, the next crop on a restored plot would start with the old crop's
            // elapsed seconds already taken off.
            timedachay = 0;
            setStage(kRipe);
            if (TutorialSteps::flag(5) == 0)
                if (auto* hd = TutorialSteps::Instance()) hd->HdThuHoach(gameObject().position());
        }
        co_await wait(1);
        // Tested before the decrement: with 1 second left the clock drops to 0 and the loop runs
        // once more to ripen the crop; the wait after that pass then ends the sequence here.
        if (timeclock <= 0) co_return;
        --timeclock;
    }
}

void RuongCS::harvest() {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(idme, "field plot")) return;
    // With the old start kept, StartTreePt would not stamp the next crop, and a reload would count
    // its growth from the old planting.
    mg->clearStart(idme);
    // The stage is bare before any reward is paid, so a further tap tills the soil instead of
    // harvesting twice.
    setStage(kBare);
    farmHooks().playSound(1, 4);
    if (effect) engine().instantiate(effect, gameObject().position());
    showCrop({});
    if (GameObject* l = load.get()) l->setActive(false);
    showSoil(imgdat.empty() ? std::string() : imgdat[0]);
    // The count and its key are written together; the idcayruong of the cell keeps the crop.
    if (DaiLogMainHouse* house = DaiLogMainHouse::Instance())
        house->changeCount(DaiLogMainHouse::kCrops, idcaynow, 1);
    CoinAddMinus* wallet = CoinAddMinus::coincs();
    const auto here = RewardOrigin::world(gameObject().position());
    if (wallet && idcaynow >= 0 && idcaynow < kCropCount)
        wallet->addCoin(ltgoldcay[size_t(idcaynow)], here);
    if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance()) levels->addExp(expTree, here);
    if (TutorialSteps::flag(5) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdthuhoach();
}

Sequence RuongCS::delayXucdat(Vec3 at) {
    shovelPuff(engine(), xeng, at, kShovelSeconds);
    co_await wait(kShovelSeconds);
    // The cell is shown again before the plot is destroyed; otherwise the grid would keep a hidden
    // cell where nothing stands.
    if (GameObject* c = luoipositme.get()) c->setActive(true);
    if (ManagerGame* mg = ManagerGame::Instance()) mg->RemotePos(idme);
    engine().destroy(&gameObject());
}

}  // namespace farm
