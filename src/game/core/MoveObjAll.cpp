#include "game/core/MoveObjAll.h"

#include "game/core/FarmHooks.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/MapObjectParts.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

constexpr double kLandingSeconds = 0.1;  // after the glide: contacts of the new place come in
constexpr double kSettleSeconds = 0.1;   // then the object goes back to its normal layer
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

void MoveObjAll::OnDisable() { camera_.set(false); }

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
    if (engine().input().pointerOverUi() || demMove) return;
    GameObject* cell = posCurrent.get();
    if (!cell) return;  // the object has not taken its cell yet: there is no record to move
    const Vec3 at = gameObject().position();
    offset = Vec2{at.x - e.world.x, at.y - e.world.y};
    posStart = cell->position();
    postarget = nullptr;
    dcdat = false;
    stopSequence(stopdem);
    stopdem = startSequence(chaydem());
}

Sequence MoveObjAll::chaydem() {
    co_await wait(kHoldSeconds);
    camera_.set(true);
    tatbox(false);
    demMove = true;
    setLayer("move");
    showMoveMarker(effectmove, imgmuiten, gameObject());
}

void MoveObjAll::OnDrag(const PointerEvent& e) {
    if (!demMove) return;
    GameObject& self = gameObject();
    self.setPosition({e.world.x + offset.x, e.world.y + offset.y, 0});
    // Straight down from the object: a cell that contains the point is met first.
    const auto hit = engine().physics().raycast(
        self.position().xy(), {0, -1}, PhysicsWorld::kMaxRayLength, [&self](const Collider& c) {
            const GameObject& o = c.gameObject();
            return &o != &self && !o.isDescendantOf(self);
        });
    if (!hit) return;  // nothing below: the last finding stands
    GameObject& met = hit->collider->gameObject();
    const bool cell = met.compareTag("luoi") && met.get<LuoiCS>();
    postarget = cell ? &met : nullptr;
    dcdat = cell;
}

void MoveObjAll::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (!o.compareTag("luoi") && !o.compareTag("boxclick")) dcdat = false;
}

void MoveObjAll::OnPointerUp(const PointerEvent&) {
    if (!demMove) {  // released before the lift: the owner's tap, not a move
        stopSequence(stopdem);
        return;
    }
    demMove = false;
    startSequence(SaveData());
    GameObject* target = postarget.get();
    const Vec3 to = dcdat && target ? target->position() : posStart;
    engine().tweens().add(gameObject(), TweenManager::Property::WorldPosition, {to.x, to.y, 0},
                          kGlideSeconds, Ease::Linear, engine().scheduler().now());
}

Sequence MoveObjAll::SaveData() {
    co_await wait(kGlideSeconds);
    if (itmebox) itmebox->setEnabled(true);  // what lies at the new place may now object
    co_await wait(kLandingSeconds);
    GameObject* target = postarget.get();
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
    if (GameObject* marker = effectmove.get()) marker->setActive(false);
    co_await wait(kSettleSeconds);
    camera_.set(false);
    setLayer("Default");
    tatbox(true);
}

}  // namespace farm
