#pragma once
// A production building whose inputs are both crops (object kind 6, the bakery).
#include "game/core/DaiLogMainHouse.h"
#include "game/factories/NhaMaySanXuat.h"

namespace farm {

class NhaMaySanXuat1 final : public NhaMaySanXuat {
public:
    NhaMaySanXuat1() : NhaMaySanXuat(DaiLogMainHouse::kCrops, DaiLogMainHouse::kCrops) {}
};

}  // namespace farm
