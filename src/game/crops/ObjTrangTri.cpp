/*
 * Ties a decoration to one grid cell and handles its look, bounce and removal. The first accepted
 * trigger contact picks the cell, records a new placement and hides the cell; Start then reads the
 * record, which gives a restored decoration its stored look. idMe and luoi name the cell
 * throughout and follow a move through the callback set in Awake. Taps run as short timed
 * sequences, and in the shovel mode a quick release ends in delayXucdat, which gives the cell
 * back.
 */
#include "game/crops/ObjTrangTri.h"

#include <string>

#include "game/core/FarmHooks.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/MapObjectParts.h"
#include "game/core/MoveObjAll.h"
#include "game/core/TutorialSteps.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr int kShovelMode = 2;
constexpr int kAboveCell = 1;
constexpr int kLastTutorialFlag = 17;

Vec3 scaled(float s) { return {s, s, 1}; }

}  // namespace

void ObjTrangTri::Awake() {
    sprite_ = gameObject().get<SpriteRenderer>();
    mmove = gameObject().get<MoveObjAll>();
    // Keeps the cell id and the cell object in step after a move; without it delayXucdat would
    // reopen and clear the cell the decoration has left.
    if (mmove)
        mmove->onMoved = [this](GameObject& cellObject, int id) {
            idMe = id;
            luoi = &cellObject;
        };
}

void ObjTrangTri::showDecoration(int id, const GameObject& cell) {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || id < 0 || id >= int(mg->ListVatTrangTri.size())) {
        // A damaged record: the template's look stays, and the record is left as it is.
        engine().log().warn("crops", "cell " + std::to_string(idMe) + " holds unknown decoration " +
                                         std::to_string(id) + "; shown as the first one");
        return;
    }
    idvattrangtri = id;
    if (!sprite_) return;
    const auto* cellSprite = cell.get<SpriteRenderer>();
    // The decoration draws one step above its cell: a cell of order 40 gives 41, and Update later
    // puts the shovel marker at 40.
    sprite_->order = (cellSprite ? cellSprite->order : 0) + kAboveCell;
    sprite_->sprite = mg->ListVatTrangTri[size_t(id)];
}

void ObjTrangTri::OnTriggerEnter(Collider& other) {
    GameObject& cellObject = other.gameObject();
    if (tatvacham || !cellObject.compareTag("luoi")) return;
    auto* cell = cellObject.get<LuoiCS>();
    ManagerGame* mg = ManagerGame::Instance();
    // A refused cell leaves tatvacham false, so a later contact can still be taken.
    if (!cell || !mg || !mg->checkCell(cell->idluoi, "decoration")) return;
    idMe = cell->idluoi;
    luoi = &cellObject;
    if (mmove) mmove->posCurrent = &cellObject;
    // A non-zero stage belongs to a restored decoration and is kept; Start shows it.
    if (mg->idGiaidoan[size_t(idMe)] == 0) {  // a new placement
        const int chosen = mg->idvattragtridcchon;
        mg->idGiaidoan[size_t(idMe)] = chosen;
        engine().store().setInt("idgiaidoan" + std::to_string(idMe), chosen);
        showDecoration(chosen, cellObject);
    }
    cellObject.setActive(false);
    tatvacham = true;
}

void ObjTrangTri::Start() {
    if (mmove) mmove->idbandau = idMe;
    ManagerGame* mg = ManagerGame::Instance();
    if (GameObject* cell = luoi.get(); cell && mg && mg->checkCell(idMe, "decoration")) {
        const int stored = mg->idGiaidoan[size_t(idMe)];
        if (stored != 0) showDecoration(stored, *cell);
    }
    startSequence(taisao());
    if (TutorialSteps::flag(kLastTutorialFlag) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->TatHdDatvatTrangTri();
}

void ObjTrangTri::Update() {
    GameObject* marker = shovelMarker.get();
    const ManagerGame* mg = ManagerGame::Instance();
    const bool shovel = mg && mg->idstt == kShovelMode;
    // Leaves at once while the marker already matches the mode, so the draw order is worked out
    // only when the marker is switched.
    if (!marker || marker->activeSelf() == shovel) return;
    marker->setActive(shovel);
    // The cell's mark draws under the decoration, where the hidden cell would.
    if (auto* mark = marker->get<SpriteRenderer>(); mark && sprite_)
        mark->order = sprite_->order - 1;
}

Sequence ObjTrangTri::taisao() {
    co_await wait(kClickBoxSeconds);
    boxclick = gameObject().child(0);
    if (GameObject* box = boxclick.get()) box->setActive(true);
}

// ---- taps --------------------------------------------------------------------------------------

void ObjTrangTri::OnPointerDown(const PointerEvent&) {
    // Every press bounces, whatever the mode, an open panel or a control under the pointer.
    farmHooks().playSound(2, 0);
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale,
                          scaled(kRestScale * kTapBounce), kBounceSeconds, Ease::Linear,
                          engine().scheduler().now());
    startSequence(scaleVat());
    const ManagerGame* mg = ManagerGame::Instance();
    // The timer sets dem after 0.2 seconds; only the shovel mode needs it, since OnPointerUp does
    // nothing in other modes.
    if (mg && mg->idstt == kShovelMode && !dem) tatdem = startSequence(demdi());
}

Sequence ObjTrangTri::scaleVat() {
    co_await wait(kBounceSeconds);
    engine().tweens().add(gameObject(), TweenManager::Property::LocalScale, scaled(kRestScale),
                          kBounceSeconds, Ease::Linear, engine().scheduler().now());
}

Sequence ObjTrangTri::demdi() {
    co_await wait(kHoldSeconds);
    dem = true;
}

void ObjTrangTri::OnPointerUp(const PointerEvent& e) {
    const ManagerGame* mg = ManagerGame::Instance();
    if (!mg || mg->idstt != kShovelMode) return;
    if (dem) {  // held: not a tap
        dem = false;
        return;
    }
    if (engine().input().pointerOverUi()) return;
    // Stopped so that it cannot set dem after the release. A release at 0.1 seconds goes on to the
    // removal; one at 0.3 finds dem set and returns above.
    stopSequence(tatdem);
    startSequence(delayXucdat(e.world));
}

Sequence ObjTrangTri::delayXucdat(Vec3 at) {
    shovelPuff(engine(), xeng, at, kShovelSeconds);
    co_await wait(kShovelSeconds);
    // luoi and idMe are read after the wait, so they name the cell held at that moment, even after
    // a move. The destroy comes last because these steps use the component's fields.
    if (GameObject* cell = luoi.get()) cell->setActive(true);
    if (ManagerGame* mg = ManagerGame::Instance()) mg->RemotePos(idMe);
    engine().destroy(&gameObject());
}

}  // namespace farm
