#pragma once
// Sums of stored values (a balance, experience, a target) stop at the int limits instead of
// wrapping into nonsense a save would then keep.
#include <climits>

namespace farm {

inline int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace farm
