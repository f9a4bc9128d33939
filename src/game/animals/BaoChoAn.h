#pragma once
// A feed bag dragged from a trough: it follows the pointer until the primary button is
// released, anywhere; then it is destroyed, its trough hides and the camera is free again.
// Its trigger area touching a hungry animal of its feed feeds that animal (ConVat). Named
// "baocam", which is how animals know it.
#include "platform/scene/Engine.h"

namespace farm {

class BaoChoAn final : public Component {
public:
    bool checkmove = true;  ///< follows the pointer
    ObjectRef cha;          ///< the trough that made it
    int id = 0;             ///< the feed, copied from the trough

    /// Start-up: holds the camera still while the bag is dragged.
    void Start() override;
    void Update() override;
};

}  // namespace farm
