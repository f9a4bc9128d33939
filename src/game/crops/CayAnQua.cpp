/*
 * Runs a fruit tree's cycle of growing, ripening and being picked. Chay restores the countdown
 * from the cell's record or begins a new one, and caypt then steps it each second until the fruit
 * is ripe. A press and its release decide between a tap and a hold; a tap picks ripe fruit, which
 * pays out and starts the next cycle, or shows the time left. The flag dem links the two halves:
 * caypt sets it and pick clears it.
 */
#include "game/crops/CayAnQua.h"

#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/FarmHooks.h"
#include "game/core/ManagerGame.h"
#include "game/crops/GocCayAnQua.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

// The + 1 makes span.max itself a possible result, matching storedCycle, which accepts a length
// equal to the maximum.
int draw(Engine& e, IntSpan span) { return e.random().range(span.min, span.max + 1); }

}  // namespace

void CayAnQua::OnEnable() {
    anhitme = gameObject().get<SpriteRenderer>();
    GameObject* base = gameObject().parent();
    csgoccay = base ? base->get<GocCayAnQua>() : nullptr;
    if (GameObject* c = Clock.get()) csdongho = c->get<DongHoAllGame>();
}

void CayAnQua::Start() {
    started_ = true;
    if (csgoccay && csgoccay->checkvitri) Chay();
}

const std::string& CayAnQua::look() const {
    static const std::string none;
    return anhitme ? anhitme->sprite : none;
}

void CayAnQua::setLook(const std::string& sprite) {
    if (anhitme) anhitme->sprite = sprite;
}

// ---- the cycle ---------------------------------------------------------------------------------

int CayAnQua::drawCycle() {
    const int seconds = draw(engine(), rules.cycleSeconds);
    engine().store().setInt("idgiaidoan" + std::to_string(idme), seconds);
    return seconds;
}

int CayAnQua::storedCycle() {
    // A missing key reads as 0, which falls below a positive minimum and so leads to a new draw as
    // well.
    const int seconds = engine().store().getInt("idgiaidoan" + std::to_string(idme), 0);
    if (seconds >= rules.cycleSeconds.min && seconds <= rules.cycleSeconds.max) return seconds;
    // A damaged store: a cycle of any other length would ripen at once or take for ever.
    engine().log().warn("crops", "cell " + std::to_string(idme) + " holds fruit cycle " +
                                     std::to_string(seconds) + " s, outside " +
                                     std::to_string(rules.cycleSeconds.min) + "-" +
                                     std::to_string(rules.cycleSeconds.max) +
                                     "; a new cycle is drawn");
    return drawCycle();
}

// The cell is checked before idme indexes the record's arrays. running_ is set only after the
// checks pass, so a call that came too early can be repeated.
void CayAnQua::Chay() {
    ManagerGame* mg = ManagerGame::Instance();
    if (running_ || !mg || !mg->checkCell(idme, "fruit tree")) return;
    running_ = true;
    timept = mg->idGiaidoan[size_t(idme)] != 0 ? storedCycle() : drawCycle();
    // Never negative: a clock set back gives no longer cycle than stored.
    if (mg->timeStartLuoi[size_t(idme)] != 0) timedachay = mg->elapsedAt(idme);
    else mg->LuuTimeNow(idme);
    // With a 3000 s cycle and 1000 s elapsed, 2000 remain. After 5000 s away the result is -2000,
    // and caypt shows the fruit on its first pass.
    timeclock = timept - timedachay;
    growth_ = startSequence(caypt());
}

void CayAnQua::setRipe(bool ripe) {
    dem = ripe;
    if (csgoccay) csgoccay->showRipe(ripe);
}

// The growing look appears once two thirds or less remain: at 2000 s left of 3000. Once ripe, the
// chain waits one more second before it ends.
Sequence CayAnQua::caypt() {
    while (true) {
        if (timeclock > 0) {
            if (timeclock <= (2 * timept) / 3 && look() != ImgCay[1]) setLook(ImgCay[1]);
        } else {
            setLook(ImgCay[2]);
            timedachay = 0;
            setRipe(true);
        }
        co_await wait(1);
        if (dem) co_return;
        --timeclock;
    }
}

// ---- picking -----------------------------------------------------------------------------------

Sequence CayAnQua::demclick() {
    co_await wait(kHoldSeconds);
    demkeo = true;
}

void CayAnQua::ClickChuotXong() {
    if (!demkeo) chay = startSequence(demclick());
}

// A quick release must stop the hold timer; otherwise it would set demkeo afterwards and the next
// tap would be taken for a hold.
void CayAnQua::NhacChuotLen() {
    if (demkeo) {  // held: not a tap
        demkeo = false;
        return;
    }
    stopSequence(chay);
    if (dem) {
        pick();
    } else if (csdongho) {
        csdongho->Dem(timeclock);  // growing: how long until the fruit is ready
    }
}

void CayAnQua::pick() {
    const Vec3 at = gameObject().position();
    if (efect) engine().instantiate(efect, {at.x, at.y + kEffectRise, 0});
    farmHooks().playSound(3, 4);
    if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance())
        levels->addExp(draw(engine(), rules.exp), RewardOrigin::world(at));
    if (CoinAddMinus* coins = CoinAddMinus::coincs())
        coins->addCoin(draw(engine(), rules.coins), RewardOrigin::world(at));
    setLook(ImgCay[0]);
    timedachay = 0;
    if (ManagerGame* mg = ManagerGame::Instance()) mg->LuuTimeNow(idme);
    // Together with the start time saved just above, the stored length lets a reload resume this
    // new cycle.
    timept = drawCycle();
    timeclock = timept;
    setRipe(false);
    // Fruit picked within a second of ripening leaves the old chain still waiting. It would wake
    // to find dem false and count down beside the new one, at double speed.
    stopSequence(growth_);
    growth_ = startSequence(caypt());
}

}  // namespace farm
