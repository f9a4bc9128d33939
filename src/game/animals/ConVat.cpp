/*
 * Runs an animal's cycle of hungry, producing and ready, and resumes it from the record of its pen
 * cell. chay must bind the cell first: until then idme is 0, and setState would address cell 0. A
 * restore and a feeding both set timeclock and then enter StartTimeSp, whose countdown ends in the
 * ready state; a tap then goes through collect back to hungry. These transitions pass through
 * setState, which keeps memory, record and bubble in step.
 */
#include "game/animals/ConVat.h"

#include <string>

#include "game/animals/BaoChoAn.h"
#include "game/animals/ChuongCs.h"
#include "game/animals/ObjThucAnChuong.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/EffectTemplate.h"
#include "game/core/FarmHooks.h"
#include "game/core/ManagerGame.h"
#include "game/core/MapObjectParts.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr int kShovelMode = 2;
}  // namespace

void ConVat::Awake() { effect = engine().loadAsset("ClickNut"); }

void ConVat::OnEnable() {
    // The pen is looked for on the direct parent only; without it a shovel release shows its
    // effect but removes nothing.
    GameObject* pen = gameObject().parent();
    xoacha = pen ? pen->get<ChuongCs>() : nullptr;
    if (GameObject* clock = dongho.get()) donghocs = clock->get<DongHoAllGame>();
    mbox = gameObject().get<Collider>();
    aniMe = gameObject().get<SpriteAnimator>();
}

void ConVat::setState(int state) {
    idgiaidoan = state;
    showReady();
    ManagerGame* mg = ManagerGame::Instance();
    // Memory and bubble have already changed here; an invalid cell only keeps the state out of the
    // record.
    if (!mg || !mg->checkCell(idme, "animal")) return;
    mg->idGiaidoan[size_t(idme)] = state;
    engine().store().setInt("idgiaidoan" + std::to_string(idme), state);
}

// ---- the cycle ---------------------------------------------------------------------------------

void ConVat::chay(int id) {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(id, "animal")) return;
    idme = id;
    idgiaidoan = mg->idGiaidoan[size_t(id)];
    // A value outside 0 to 2 would index past nameani, so it is replaced in memory; the record
    // keeps it until the next setState.
    if (idgiaidoan < kHungry || idgiaidoan > kReady) {
        engine().log().warn("animals", "cell " + std::to_string(id) + " holds animal state " +
                                           std::to_string(idgiaidoan) + "; taken as hungry");
        idgiaidoan = kHungry;
        return;
    }
    showReady();
    if (idgiaidoan == kReady) {
        if (aniMe) aniMe->play(nameani[kReady]);
    } else if (idgiaidoan == kProducing) {
        // Month-safe and never negative: a clock set back gives no longer cycle.
        if (mg->timeStartLuoi[size_t(id)] != 0) timedachay = mg->elapsedAt(id);
        else mg->LuuTimeNow(idme);
        // With timept 60, 45 seconds gone leave 15, while 90 gone give -30, which the countdown
        // turns into ready on its first pass.
        timeclock = timept - timedachay;
        StartTimeSp();
    }
}

void ConVat::StartTimeSp() {
    if (aniMe) aniMe->play(nameani[kProducing]);
    // An earlier countdown has to stop first, or two of them would lower timeclock and the cycle
    // would run at double speed.
    stopSequence(demsp);
    demsp = startSequence(chaytimeclock());
}

Sequence ConVat::chaytimeclock() {
    while (true) {
        // Tested before the wait, so an expired cycle is ready without another second; a timeclock
        // of 3 takes three waits.
        if (timeclock <= 0) {
            timeclock = 0;
            setState(kReady);
            if (effect) engine().instantiate(effect, gameObject().position());
            if (aniMe) aniMe->play(nameani[kReady]);
            co_return;
        }
        co_await wait(1);
        --timeclock;
    }
}

// The proud look and the sparkle alone would tell a ready animal by motion only, and for a
// moment: the bubble stays until the product is collected.
void ConVat::showReady() {
    if (GameObject* marker = readyMarker.get()) marker->setActive(idgiaidoan == kReady);
}

// ---- feeding -----------------------------------------------------------------------------------

void ConVat::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.name() != "baocam") return;
    const BaoChoAn* bag = o.get<BaoChoAn>();
    // The bag must carry this animal's feed, and a producing or ready animal refuses it, so one
    // bag passing over again cannot restart a cycle.
    if (!bag || bag->id != idthucan || idgiaidoan != kHungry) return;
    DaiLogMainHouse* house = DaiLogMainHouse::Instance();
    if (!house || house->count(DaiLogMainHouse::kFactoryGoods, idthucan) <= 0) return;
    // The state is recorded before the start time; from here on a further touch fails the hungry
    // test above and costs no second unit.
    setState(kProducing);
    if (ManagerGame* mg = ManagerGame::Instance()) mg->LuuTimeNow(idme);
    if (GameObject* t = thucan.get())
        if (auto* trough = t->get<ObjThucAnChuong>()) trough->minusHat();
    timeclock = timept;
    StartTimeSp();
}

// ---- taps --------------------------------------------------------------------------------------

void ConVat::OnPointerDown(const PointerEvent&) {
    if (engine().input().pointerOverUi() || !mbox || !mbox->enabled()) return;
    farmHooks().playSound(3, idamthanh);
}

void ConVat::OnPointerUp(const PointerEvent& e) {
    const ManagerGame* mg = ManagerGame::Instance();
    // The shovel mode comes before the interface and collider tests, which therefore apply only to
    // ordinary taps.
    if (mg && mg->idstt == kShovelMode) {
        startSequence(delayXucdat(e.world));
        return;
    }
    if (engine().input().pointerOverUi() || !mbox || !mbox->enabled()) return;
    switch (idgiaidoan) {
    case kReady: collect(); break;
    case kProducing:
        if (donghocs) donghocs->Dem(timeclock);
        break;
    default:
        if (GameObject* t = thucan.get()) t->setActive(true);
    }
}

void ConVat::collect() {
    // Leaving the ready state first means that a later tap finds a hungry animal and cannot
    // collect the same product again.
    setState(kHungry);
    if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance())
        levels->addExp(expAdd, RewardOrigin::world(gameObject().position()));
    if (aniMe) aniMe->play(nameani[kHungry]);
    if (DaiLogMainHouse* house = DaiLogMainHouse::Instance())
        house->changeCount(DaiLogMainHouse::kAnimalProducts, idsp, 1);
    showRisingProduct(engine(), sp, gameObject().position(), imgsp);
}

Sequence ConVat::delayXucdat(Vec3 at) {
    shovelPuff(engine(), xeng, at, kShovelSeconds);
    co_await wait(kShovelSeconds);
    // This call comes last because xoachuong removes this animal along with the pen.
    if (xoacha) xoacha->xoachuong();
}

}  // namespace farm
