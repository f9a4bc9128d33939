#pragma once
// Numbers the grid: the position of a cell in `luoi` is its cell index, and so the suffix of
// every store key of its record. Chay() lays rows of ground tiles; the farm scene comes with
// its grid, so nothing calls it during play.
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {

class CodeInsMap final : public Component {
public:
    Template dat;                ///< ground tile laid by Chay
    std::vector<ObjectRef> luoi;  ///< every cell, in index order
    int soongang = 12;           ///< tiles per row
    int soodoc = 13;             ///< Chay lays soodoc + 1 rows
    int oderStar = 500;          ///< sorting order of the first row; 20 less per row

    /// Numbers the cells. Created before the cells, so this runs before any cell's Start.
    void Start() override;
    /// Lays the rest of the current row from this object's position leftwards, then the next
    /// rows, each 0.73 higher and drawn behind the previous one.
    void Chay();

private:
    int x = 0;             // tiles laid in the current row
    int y = 0;             // rows finished
    float posStart = 0;    // x at which each row after the first begins
};

}  // namespace farm
