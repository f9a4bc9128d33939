/*
 * Carries a production building through arrival, taps, the timed run and removal. Start probes for
 * the grid cell, and whatever touches the saved record depends on that probe having set hasCell_.
 * A tap leads to the clock or to openIdle. The run button enters at ChaySanXuat, which takes the
 * inputs and starts vanhanh, the countdown that a resumed run joins too. The stage is held both in
 * idgiaidoan and in ManagerGame's arrays by cell id, and setState writes the two together.
 */
#include "game/factories/FactoryBuilding.h"

#include <string>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/EffectTemplate.h"
#include "game/core/FarmHooks.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/MoveObjAll.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr int kShovelMode = 2;
constexpr float kEndlessProbe = 1e6f;
constexpr Vec3 kPopupFrom{0, 1.2f, 0};  // the roof, where the made product rises from

Vec3 grown(Vec3 s, float by) { return {s.x + by, s.y + by, s.z}; }

template <class T>
T* control(const ObjectRef& ref) {
    GameObject* o = ref.get();
    return o ? o->get<T>() : nullptr;
}

// "have / need": a short input reads red behind a cross, one that suffices behind a tick, so
// the sign tells it without the colour.
void showHaveNeed(UiText* t, int have, int need) {
    if (!t) return;
    // Exactly enough counts as enough: 2 of 2 gets the tick, 1 of 2 the cross. fillPanel enables
    // the run button by the same test, so the texts and the button agree.
    const bool enough = have >= need;
    t->text = std::string(enough ? "\u2713 " : "\u2717 ") + std::to_string(have) + " / " +
              std::to_string(need);
    t->color = enough ? Color::rgba8(0x3f, 0x7a, 0x2a) : Color::rgba8(0xd9, 0x3a, 0x2a);
}

}  // namespace

// ---- arrival and resume ------------------------------------------------------------------------

void FactoryBuilding::Awake() {
    msprite = gameObject().get<SpriteRenderer>();
    // Read before a tap can start a bounce, because both halves of the bounce work from this
    // value.
    restScale_ = gameObject().localScale();
    if (GameObject* clock = dongho.get()) mdongho = clock->get<DongHoAllGame>();
    move_ = gameObject().get<MoveObjAll>();
    closeOnBack(objchay.get());
    if (move_)
        move_->onMoved = [this](GameObject& cell, int id) {
            // setState, the saved start and the removal go by these two fields, so after a move
            // they act on the new cell. The two must change together.
            postarget = &cell;
            idme = id;
        };
}

void FactoryBuilding::closeOnBack(GameObject* panel) {
    if (!panel) return;
    backPanels_.push_back(panel);
    farmHooks().addBackHidden(*panel);
}

void FactoryBuilding::OnDestroy() {
    for (const void* panel : backPanels_) farmHooks().removeBackClosable(panel);
}

void FactoryBuilding::Start() {
    findCell();
    // The building's own area comes on only now, so that the probe above met the cell.
    if (auto* area = gameObject().get<Collider>()) area->setEnabled(true);
    if (hasCell_) resume();
}

void FactoryBuilding::findCell() {
    // The filter lets only colliders tagged "luoi" stop the ray, so other objects below the
    // building do not hide the cell from it.
    auto hit = engine().physics().raycast(gameObject().position().xy(), {0, -1}, kEndlessProbe,
                                          [](const Collider& c) {
                                              return c.gameObject().compareTag("luoi");
                                          });
    LuoiCS* cell = hit ? hit->collider->gameObject().get<LuoiCS>() : nullptr;
    const ManagerGame* mg = ManagerGame::Instance();
    if (!cell || !mg || !mg->checkCell(cell->idluoi, "building")) {
        engine().log().warn("factories", gameObject().name() +
                                             " stands on no grid cell; it keeps no record and never runs");
        return;
    }
    GameObject& cellObject = cell->gameObject();
    hasCell_ = true;
    postarget = &cellObject;
    idme = cell->idluoi;
    if (move_) {
        move_->posCurrent = &cellObject;
        move_->idbandau = idme;
    }
    // The cell is switched off once the building has taken it; delayXucdat switches it on again.
    // Its sprite is still read below for the sorting order, with 0 if it has none.
    cellObject.setActive(false);
    const auto* cellSprite = cellObject.get<SpriteRenderer>();
    const int order = cellSprite ? cellSprite->order : 0;
    if (msprite) msprite->order = order;
    arrived(order);
}

void FactoryBuilding::resume() {
    const ManagerGame* mg = ManagerGame::Instance();
    if (!mg || mg->idGiaidoan[size_t(idme)] != kProducing) return;
    const std::optional<Recipe> r = resumeRecipe() ? recipe() : std::nullopt;
    if (!r) {
        // Idle in the save too, or every launch would warn of the same run again.
        setState(kIdle);
        ManagerGame::Instance()->clearStart(idme);
        return;
    }
    idgiaidoan = kProducing;
    // A start of 0 is taken as none saved, so the run counts from its full length. Otherwise a
    // 60-second recipe begun 45 seconds ago resumes with timeclock 15, and one begun 90 seconds
    // ago gets -30, which vanhanh treats as finished before its first wait.
    if (mg->timeStartLuoi[size_t(idme)] != 0) timedachay = mg->elapsedAt(idme);
    timeclock = r->seconds - timedachay;
    demsanxuat = startSequence(vanhanh());
}

void FactoryBuilding::setState(int state) {
    idgiaidoan = state;
    ManagerGame* mg = ManagerGame::Instance();
    // Without a cell idme may still be its default 0, and writing would change the record of cell
    // 0. With one, the stage of cell 12 is stored under the key "idgiaidoan12".
    if (!hasCell_ || !mg) return;
    mg->idGiaidoan[size_t(idme)] = state;
    engine().store().setInt("idgiaidoan" + std::to_string(idme), state);
}

// ---- taps ----------------------------------------------------------------------------------------

void FactoryBuilding::OnPointerDown(const PointerEvent&) {
    // No hold timer starts for a press on a screen control, nor while an earlier hold still waits
    // for the release that sets khoa again.
    if (engine().input().pointerOverUi() || !khoa) return;
    dem = startSequence(demkhoa());
}

Sequence FactoryBuilding::demkhoa() {
    co_await wait(kHoldSeconds);
    khoa = false;
}

void FactoryBuilding::OnPointerUp(const PointerEvent& e) {
    const ManagerGame* mg = ManagerGame::Instance();
    if (mg && mg->idstt == kShovelMode) {
        startSequence(delayXucdat(e.world));
        return;
    }
    if (ignoresReleaseOverControl() && engine().input().pointerOverUi()) return;
    if (!khoa) {  // held: the start of a move, not a tap
        khoa = true;
        return;
    }
    bounce();
    // Without this the hold timer could run out after the tap and clear khoa, and the next release
    // would be taken for the end of a hold.
    stopSequence(dem);
    if (!hasCell_) return;
    if (idgiaidoan == kProducing) {
        if (mdongho) mdongho->Dem(timeclock);
    } else {
        openIdle();
    }
}

// Up and back to the resting scale, not to "the scale now": taps that come while a bounce is
// under way would otherwise leave the building a little bigger or smaller each time.
void FactoryBuilding::bounce() {
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, grown(restScale_, kBounce),
                          kBounceSeconds, Ease::Linear, engine().scheduler().now());
    startSequence(traScale());
}

Sequence FactoryBuilding::traScale() {
    // Waits out the growing tween of the same tap before shrinking. A resting scale of 1 goes to
    // 1.1 and back in 0.2 seconds.
    co_await wait(kBounceSeconds);
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, restScale_, kBounceSeconds,
                          Ease::Linear, engine().scheduler().now());
}

// ---- the panel ---------------------------------------------------------------------------------

void FactoryBuilding::fillPanel(const Recipe& r) {
    if (GameObject* panel = objchay.get()) panel->setActive(true);
    if (auto* pic = control<UiImage>(yeucau1)) pic->sprite = r.picture1;
    if (auto* pic = control<UiImage>(yeucau2)) pic->sprite = r.picture2;
    const DaiLogMainHouse* house = DaiLogMainHouse::Instance();
    nbnow1 = house ? house->count(r.group1, r.id1) : 0;
    nbnow2 = house ? house->count(r.group2, r.id2) : 0;
    showHaveNeed(control<UiText>(showyeu1), nbnow1, r.need1);
    showHaveNeed(control<UiText>(showyeu2), nbnow2, r.need2);
    const bool enough = nbnow1 >= r.need1 && nbnow2 >= r.need2;
    if (auto* image = control<UiImage>(btchay)) {
        image->sprite = r.outputPicture;
        image->color = enough ? Color{1, 1, 1, 1} : Color{kGreyButton, kGreyButton, kGreyButton, 1};
    }
    // Disabled through the component, so the image keeps exactly the grey above (a button
    // that is not interactable would tint it darker still).
    if (auto* button = control<UiButton>(btchay)) button->setEnabled(enough);
    if (GameObject* b = btchay.get())
        if (GameObject* go = b->child(0)) go->setActive(enough);  // the "make" badge
}

void FactoryBuilding::hideLater(GameObject* vat) { demtatluachon = startSequence(tat(vat)); }

// The panel is kept as an ObjectRef and looked up after the wait, as it may be gone by then.
// beforeAutoHide runs either way.
Sequence FactoryBuilding::tat(ObjectRef vat) {
    co_await wait(kHideSeconds);
    beforeAutoHide();
    if (GameObject* o = vat.get()) o->setActive(false);
}

// ---- the run -------------------------------------------------------------------------------------

void FactoryBuilding::ChaySanXuat() {
    const std::optional<Recipe> r = recipe();
    DaiLogMainHouse* house = DaiLogMainHouse::Instance();
    // A second press during a run stops here, before inputs are taken again. A building without a
    // cell is refused too, as it has no record for the run.
    if (!r || !house || !hasCell_ || idgiaidoan == kProducing) return;
    // The panel may have stayed open while the warehouse sold the inputs.
    if (house->count(r->group1, r->id1) < r->need1 || house->count(r->group2, r->id2) < r->need2) {
        fillPanel(*r);
        return;
    }
    house->changeCount(r->group1, r->id1, -r->need1);
    house->changeCount(r->group2, r->id2, -r->need2);
    if (GameObject* panel = objchay.get()) panel->setActive(false);
    setState(kProducing);
    if (ManagerGame* mg = ManagerGame::Instance()) mg->LuuTimeNow(idme);
    // timedachay is 0 for a fresh run, since vanhanh clears it whenever a run ends, so this gives
    // the recipe's full length.
    timeclock = r->seconds - timedachay;
    demsanxuat = startSequence(vanhanh());
    started();
}

Sequence FactoryBuilding::vanhanh() {
    while (true) {
        // Tested before the wait, so a run resumed past its end finishes without another second.
        // With 3 seconds left, whileProducing sees 3, 2 and 1, and the run ends after the third
        // wait.
        if (timeclock <= 0) {
            // The recipe is asked for again here, not kept from the start. If there is none by
            // now, the run still ends and finished() is called, but no experience or product is
            // given.
            const std::optional<Recipe> r = recipe();
            setState(kIdle);
            if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance(); levels && r)
                levels->addExp(r->exp, RewardOrigin::world(gameObject().position()));
            timedachay = 0;
            timeclock = 0;
            if (effect) engine().instantiate(effect, gameObject().position());
            if (r) showRisingProduct(engine(), productPopup, gameObject().position() + kPopupFrom,
                                     r->outputPicture);
            if (DaiLogMainHouse* house = DaiLogMainHouse::Instance(); house && r)
                house->changeCount(DaiLogMainHouse::kFactoryGoods, r->output, 1);
            finished();
            co_return;
        }
        co_await wait(1);
        // timeclock is public and may change during the wait; the test keeps whileProducing to
        // seconds that still have time left.
        if (timeclock > 0) {
            whileProducing();
            --timeclock;
        }
    }
}

// ---- removal -------------------------------------------------------------------------------------

Sequence FactoryBuilding::delayXucdat(Vec3 at) {
    if (xeng) {
        GameObject& puff = engine().instantiate(xeng, {at.x, at.y, 0});
        engine().destroy(&puff, kShovelSeconds);
    }
    co_await wait(kShovelSeconds);
    // Brings back the cell that was switched off on arrival. This and the record come before the
    // destroy, as both steps read the building's own fields.
    if (GameObject* cell = postarget.get()) cell->setActive(true);
    if (ManagerGame* mg = ManagerGame::Instance(); mg && hasCell_) mg->RemotePos(idme);
    engine().destroy(&gameObject());
}

}  // namespace farm
