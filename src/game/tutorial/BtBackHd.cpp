#include "game/tutorial/BtBackHd.h"

#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kKey = "hdback";

void show(const ObjectRef& obj, bool on) {
    if (GameObject* o = obj.get()) o->setActive(on);
}
}  // namespace

void BtBackHd::OnEnable() {
    instance_ = this;
    savehd = engine().store().getInt(kKey, 0);
    if (savehd == 0) show(bantay, true);
}

void BtBackHd::click() {
    show(bantay, false);
    if (savehd == 0) show(hddungxeng, true);
    savehd = 1;
    engine().store().setInt(kKey, 1);
}

void BtBackHd::hd() {
    if (gameObject().shown()) show(bantay, true);
}

void BtBackHd::tathd() { show(hddungxeng, false); }

}  // namespace farm
