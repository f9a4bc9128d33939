#pragma once
// A production building whose inputs are both animal products (object kind 8, the dairy).
// Its input pictures answer to their own names too.
#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "game/factories/NhaMaySanXuat.h"

namespace farm {

class NhaMaySanXuat3 final : public NhaMaySanXuat {
public:
    NhaMaySanXuat3()
        : NhaMaySanXuat(DaiLogMainHouse::kAnimalProducts, DaiLogMainHouse::kAnimalProducts) {}

    std::string& ltyc1_chuong = ltyc1;
    std::string& ltyc2_chuong = ltyc2;
};

}  // namespace farm
