#pragma once
// A gentle, endless bob of a guide's hand while it is shown: a move tween out to `offset` and
// back, easing to a stop at each end; or, with a pulse, a scale tween up and back (a tap ring
// breathing). Put it on the part that moves, below whatever places the hand, so layout and
// bob do not fight over one position.
#include "platform/scene/Component.h"
#include "platform/time/Tween.h"

namespace farm {

class GuideBob final : public Component {
public:
    Vec3 offset{0, -0.15f, 0};  ///< the far end of a bob from the rest position, local units
    float pulse = 0;            ///< above 0: grow to 1 + pulse times the rest scale instead
    double halfPeriod = 0.55;   ///< seconds from one end to the other

    /// Turns the bob to `to` (a hand that now points another way); a running bob starts over
    /// from rest along it.
    void setOffset(Vec3 to);
    /// Shown: the present position (or scale) is the rest; the bob starts from it.
    void OnEnable() override;
    /// Hidden: the bob stops and the object is put back at rest.
    void OnDisable() override;

private:
    void leg(bool outward);

    Vec3 rest_;
    TweenHandle tween_;
    bool running_ = false;
};

}  // namespace farm
