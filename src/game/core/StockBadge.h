#pragma once
// The count on a warehouse list button, kept equal to the warehouse's stock of its product
// while shown; hidden at 0, where the button itself is greyed.
#include "platform/scene/Engine.h"

namespace farm {

class UiText;

class StockBadge final : public Component {
public:
    int group = 0;    ///< the warehouse group of the product
    int product = 0;  ///< its index in the group
    ObjectRef badge;  ///< the pill that carries `text`
    ComponentRef<UiText> text;

    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace farm
