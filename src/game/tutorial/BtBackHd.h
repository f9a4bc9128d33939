#pragma once
// The hint on the placing mode's back button: a hand points at it until the player has
// pressed it once ("hdback"), and that first press opens a one-time guide panel.
#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class BtBackHd final : public Component {
public:
    /// Set each time the back button is shown.
    static BtBackHd* Instance() { return FarmRun::find<BtBackHd>(); }

    int savehd = 0;      ///< 1 once the back button has been pressed
    ObjectRef bantay;     ///< hand pointer on the back button
    ObjectRef hddungxeng; ///< one-time guide panel of the first press

    /// Reads "hdback"; points at the button while it has never been pressed.
    void OnEnable() override;

    /// The back button's own press.
    void click();
    /// A coins-short message asks for the hand while the back button is shown.
    void hd();
    /// The guide panel's close control.
    void tathd();

private:
};

}  // namespace farm
