/*
 * Shows the back button's hand and one-time guide according to savehd, which is read on enable and
 * stored on a press.
 */
#include "game/tutorial/BtBackHd.h"

#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kKey = "hdback";
}  // namespace

void BtBackHd::OnEnable() {
    FarmRun::of(engine()).claim(*this);
    savehd = engine().store().getInt(kKey, 0);
    if (savehd == 0) bantay.setActive(true);
}

void BtBackHd::click() {
    bantay.setActive(false);
    // Tested before savehd becomes 1 below; the other order would keep the guide shut.
    if (savehd == 0) hddungxeng.setActive(true);
    savehd = 1;
    engine().store().setInt(kKey, 1);
}

void BtBackHd::hd() {
    if (gameObject().shown()) bantay.setActive(true);
}

void BtBackHd::tathd() { hddungxeng.setActive(false); }

}  // namespace farm
