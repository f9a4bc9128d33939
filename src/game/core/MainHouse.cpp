/*
 * Keeps the house's level-up counter, picks its look from that counter and opens the warehouse on
 * a quick tap. Start restores the counter and the look it has reached; later checkLv raises and
 * stores it, and a change of look passes through showLaterLook in both cases. Presses use the same
 * scheme as the ground cells: a timer drops chek after 0.2 s, and the release that follows only
 * sets it again.
 */
#include "game/core/MainHouse.h"

#include <limits>

#include "game/core/DaiLogMainHouse.h"
#include "game/core/FarmHooks.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kKey = "checkMainHouse";
constexpr double kHoldSeconds = 0.2;
}  // namespace

void MainHouse::Awake() {
    Singleton::Awake();
    // A second house that did not become the instance must not register, or its counter would
    // replace the real one in the inspector. OnDestroy has the same check, so such a house does
    // not remove the entry either.
    if (Instance() != this) return;
    engine().inspector().add("MainHouse.demlv", [this] { return demlv; });
}

void MainHouse::OnDestroy() {
    if (Instance() != this) return;
    engine().inspector().remove("MainHouse.demlv");
}

void MainHouse::Start() {
    demlv = engine().store().getInt(kKey, 1);
    spr = gameObject().get<SpriteRenderer>();
    // The higher threshold is tested first, since a counter of 30 or more also passes the test for
    // 15.
    if (demlv >= kThirdLook && LvHouse.size() > 1)
        showLaterLook(1);
    else if (demlv >= kSecondLook && !LvHouse.empty())
        showLaterLook(0);
}

void MainHouse::showLaterLook(size_t look) {
    if (spr) spr->sprite = LvHouse[look];
    if (GameObject* o = khoi1.get()) o->setActive(false);
    if (GameObject* o = khoi2.get()) o->setActive(true);
    GameObject* area = clickArea.get();
    // outlines[0] belongs to the first look, so LvHouse[1] takes outlines[2]. If that outline is
    // missing, the tap area keeps its shape.
    if (Collider* c = area ? area->get<Collider>() : nullptr; c && look + 1 < outlines.size())
        c->setShape(outlines[look + 1]);
}

void MainHouse::checkLv() {
    // A stored counter at the int limit stays there rather than wrapping to a negative one.
    if (demlv < std::numeric_limits<int>::max()) ++demlv;
    engine().store().setInt(kKey, demlv);
    // Equality makes the change happen once, on the step that reaches 15 or 30. LvHouse.size()
    // stands for no change and, like a look the list lacks, ends at the next line.
    const size_t look = demlv == kSecondLook ? 0 : demlv == kThirdLook ? 1 : LvHouse.size();
    if (look >= LvHouse.size()) return;
    showLaterLook(look);
    if (Effect) engine().instantiate(Effect, gameObject().position());
}

Sequence MainHouse::demthoigian() {
    co_await wait(kHoldSeconds);
    chek = false;
}

void MainHouse::OnPointerDown(const PointerEvent&) {
    if (Until::checkShowPanel || engine().input().pointerOverUi() || !chek) return;
    chaydem = startSequence(demthoigian());
    if (TutorialSteps::flag(1) == 0 && TutorialSteps::flag(2) == 1)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdbanhang();
}

void MainHouse::OnPointerUp(const PointerEvent&) {
    if (Until::checkShowPanel) return;
    if (!chek) {  // held: this release is not a tap
        chek = true;
        return;
    }
    stopSequence(chaydem);
    if (engine().input().pointerOverUi()) return;
    if (DaiLogMainHouse* warehouse = DaiLogMainHouse::Instance()) warehouse->showdailog();
}

}  // namespace farm
