/*
 * Offers the stock of one feed as draggable bags and keeps the displayed number in line with the
 * warehouse. Activation reads the stock, InsBao makes a bag marked with the feed's id, and the
 * animal that accepts the bag calls back minusHat. Counthat is only a copy for display; the
 * warehouse count decides.
 */
#include "game/animals/ObjThucAnChuong.h"

#include <string>

#include "game/animals/BaoChoAn.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/FarmHooks.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"

namespace farm {

void ObjThucAnChuong::Awake() {
    Singleton<ObjThucAnChuong>::Awake();
    farmHooks().addBackHidden(gameObject());
}

void ObjThucAnChuong::OnDestroy() { farmHooks().removeBackClosable(&gameObject()); }

void ObjThucAnChuong::OnEnable() {
    const DaiLogMainHouse* house = DaiLogMainHouse::Instance();
    // Without a warehouse the stock counts as 0, so the hint for an empty stock appears.
    Counthat = house ? house->count(DaiLogMainHouse::kFactoryGoods, idthucan) : 0;
    showCount();
    startSequence(hideLater());
}

void ObjThucAnChuong::showCount() {
    if (GameObject* t = txtshow.get())
        if (auto* text = t->get<UiText>()) text->text = std::to_string(Counthat);
    if (GameObject* h = hint.get())
        if (auto* text = h->get<UiText>()) text->text = Counthat > 0 ? hintText : emptyText;
}

Sequence ObjThucAnChuong::hideLater() {
    co_await wait(kShowSeconds);
    gameObject().setActive(false);
}

void ObjThucAnChuong::autoOff() { startSequence(hideLater()); }

void ObjThucAnChuong::InsBao() {
    farmHooks().playSound(1, 0);
    if (!baothucan) return;
    // The bag starts under the pointer, which is on the panel's bag picture.
    const Vec3 at = engine().input().pointerWorld();
    GameObject& bag = engine().instantiate(baothucan, {at.x, at.y, 0});
    baocam = &bag;
    if (auto* sprite = bag.get<SpriteRenderer>()) sprite->sprite = imgbaota;
    if (auto* b = bag.get<BaoChoAn>()) {
        b->cha = &gameObject();
        b->id = idthucan;
    }
    // ConVat::OnTriggerEnter ignores objects of any other name, so this string must match the one
    // tested there.
    bag.setName("baocam");
}

void ObjThucAnChuong::minusHat() {
    DaiLogMainHouse* house = DaiLogMainHouse::Instance();
    if (!house) return;
    // From the count as it is now: feed milled while the panel shows is not lost.
    if (house->count(DaiLogMainHouse::kFactoryGoods, idthucan) > 0)
        house->changeCount(DaiLogMainHouse::kFactoryGoods, idthucan, -1);
    // Read back after the change, so the panel shows the warehouse's own number, also when there
    // was nothing to take.
    Counthat = house->count(DaiLogMainHouse::kFactoryGoods, idthucan);
    showCount();
}

}  // namespace farm
