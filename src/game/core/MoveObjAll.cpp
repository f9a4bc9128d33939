#include "game/core/MoveObjAll.h"

#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

constexpr double kSettleSeconds = 0.1;  // after the landing: back to the normal layer
constexpr int kOwnAbove = 1;    // the object draws just above its cell
constexpr int kChildAbove = 3;  // and its first child above it

}  // namespace

void MoveObjAll::Awake() {
    GameObject& self = gameObject();
    itmebox = self.get<Collider>();
    mSprite = self.get<SpriteRenderer>();
    if (GameObject* first = self.child(0))
        if (auto* sprite = first->get<SpriteRenderer>()) {
            conObj = first;
            conSprite = sprite;
        }
}

void MoveObjAll::OnDisable() { lift_.holdCamera(false); }

void MoveObjAll::tatbox(bool stt) {
    if (itmebox) itmebox->setEnabled(stt);
    if (boxPhu) boxPhu->setEnabled(stt);
}

void MoveObjAll::setLayer(const char* layer) {
    if (mSprite) mSprite->setSortingLayer(layer);
    if (conSprite && conObj) conSprite->setSortingLayer(layer);
}

void MoveObjAll::OnPointerDown(const PointerEvent& e) {
    // Not refused while a panel is open or in any mode: the owner's tap rules are its own.
    if (engine().input().pointerOverUi() || lift_.lifted()) return;
    GameObject* cell = posCurrent.get();
    if (!cell) return;  // the object has not taken its cell yet: there is no record to move
    posStart = cell->position();
    dcdat = false;
    lift_.press(*this, e.world, imgmuiten, [this] {
        tatbox(false);
        setLayer("move");
    });
}

void MoveObjAll::OnDrag(const PointerEvent& e) {
    if (lift_.drag(*this, e.world)) dcdat = lift_.accepted();
}

void MoveObjAll::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (!o.compareTag("luoi") && !o.compareTag("boxclick")) dcdat = false;
}

void MoveObjAll::OnPointerUp(const PointerEvent&) {
    if (!lift_.lifted()) {  // released before the lift: the owner's tap, not a move
        lift_.stopHold(*this);
        return;
    }
    startSequence(SaveData());
    lift_.glide(*this, dcdat, posStart);
}

Sequence MoveObjAll::SaveData() {
    co_await wait(CellLift::kGlideSeconds);
    lift_.landed(*this);
    if (itmebox) itmebox->setEnabled(true);  // what lies at the new place may now object
    co_await wait(CellLift::kLandingSeconds);
    GameObject* target = lift_.target();
    LuoiCS* cell = target ? target->get<LuoiCS>() : nullptr;
    ManagerGame* mg = ManagerGame::Instance();
    if (dcdat && cell && mg) {
        if (GameObject* old = posCurrent.get()) old->setActive(true);
        target->setActive(false);
        idnew = cell->idluoi;
        mg->changeData(idbandau, idnew);
        idbandau = idnew;
        posCurrent = target;
        const auto* cellSprite = target->get<SpriteRenderer>();
        const int order = cellSprite ? cellSprite->order : 0;
        if (mSprite) mSprite->order = order + kOwnAbove;
        if (conSprite && conObj) conSprite->order = order + kChildAbove;
        if (onMoved) onMoved(*target, idnew);
    } else {
        gameObject().setPosition({posStart.x, posStart.y, 0});
    }
    lift_.hideMarker();
    co_await wait(kSettleSeconds);
    lift_.holdCamera(false);
    setLayer("Default");
    tatbox(true);
}

}  // namespace farm
