#pragma once
// A production building that takes a crop and an animal product (object kind 7, the pastry
// shop). Its input pictures answer to their own names too.
#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "game/factories/NhaMaySanXuat.h"

namespace farm {

class NhaMaySanXuat2 final : public NhaMaySanXuat {
public:
    NhaMaySanXuat2() : NhaMaySanXuat(DaiLogMainHouse::kCrops, DaiLogMainHouse::kAnimalProducts) {}

    std::string& ltyc1_cay = ltyc1;
    std::string& ltyc2_chuong = ltyc2;
};

}  // namespace farm
