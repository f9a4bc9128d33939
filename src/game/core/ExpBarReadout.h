#pragma once
// The experience bar's numbers: "now / target" over the bar while the pointer rests on it
// (a mouse hovering, or where a finger lifted after tapping it), hidden otherwise.
#include "platform/scene/Engine.h"

namespace farm {

class UiText;

class ExpBarReadout final : public Component {
public:
    ObjectRef label;  ///< carries the UiText; shown only while the pointer rests on the bar

    /// "45 / 150".
    static std::string format(int now, int target);

    void Update() override;
};

}  // namespace farm
