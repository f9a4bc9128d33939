#include "game/crops/GocCayAnQua.h"

#include "game/core/FarmHooks.h"
#include "game/core/LuoiCS.h"
#include "game/core/Until.h"
#include "game/crops/CayAnQua.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

constexpr int kTreeAbove = 1;  // the tree draws just above its cell

// The tree is the base's first child; before the base's start-up step it is looked up there.
CayAnQua* treeOf(GameObject& base) {
    GameObject* first = base.child(0);
    return first ? first->get<CayAnQua>() : nullptr;
}

}  // namespace

void GocCayAnQua::Start() {
    treee = gameObject().child(0);
    mcayanqua = treeOf(gameObject());
}

void GocCayAnQua::OnTriggerEnter(Collider& other) {
    GameObject& cellObject = other.gameObject();
    if (checkvitri || !cellObject.compareTag("luoi")) return;
    auto* cell = cellObject.get<LuoiCS>();
    CayAnQua* tree = mcayanqua ? mcayanqua : treeOf(gameObject());
    if (!cell || !tree) return;
    checkvitri = true;
    // The base ranks with its tree under the pointer, so both take the tree's order.
    if (auto* cellSprite = cellObject.get<SpriteRenderer>())
        for (GameObject* o : {&gameObject(), &tree->gameObject()})
            if (auto* sprite = o->get<SpriteRenderer>())
                sprite->order = cellSprite->order + kTreeAbove;
    tree->idme = cell->idluoi;
    gameObject().setPosition(cellObject.position());
    cellObject.setActive(false);
    if (tree->started()) tree->Chay();
}

void GocCayAnQua::bounce(float scale) {
    if (GameObject* t = treee.get())
        engine().tweens().add(*t, TweenManager::Property::LocalScale, {scale, scale, 1},
                              kBounceSeconds, Ease::Linear, engine().scheduler().now());
}

void GocCayAnQua::OnPointerDown(const PointerEvent&) {
    if (Until::checkShowPanel || engine().input().pointerOverUi()) return;
    farmHooks().playSound(1, 0);
    if (mcayanqua) mcayanqua->ClickChuotXong();
    bounce(kPressScale);
}

void GocCayAnQua::OnPointerUp(const PointerEvent&) {
    // A screen control under the pointer is not tested here: the press already was.
    if (Until::checkShowPanel) return;
    if (mcayanqua) mcayanqua->NhacChuotLen();
    bounce(1);
}

void GocCayAnQua::showRipe(bool ripe) {
    if (boxtren) boxtren->setEnabled(ripe);
    if (GameObject* marker = readyMarker.get()) marker->setActive(ripe);
    gameObject().setTag(ripe ? "boxclick" : "Untagged");
}

}  // namespace farm
