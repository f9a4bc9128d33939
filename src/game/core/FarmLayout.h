#pragma once
// Where things stand on the farm map. The grid is a diamond of 16 × 16 cells; cell i lies in
// row i / 16 (running down-left from the top corner) and column i % 16 (down-right), so the
// numbering, and with it every cell's store keys, is fixed by this file. The diamond is
// centred on the world origin, as the ground art's playable area is.
#include <algorithm>
#include <array>

#include "platform/scene/Math.h"

namespace farm::layout {

inline constexpr int kGridSide = 16;
inline constexpr int kCellCount = kGridSide * kGridSide;
inline constexpr float kCellWidth = 1.45f;
inline constexpr float kCellHeight = 0.73f;

inline int cellRow(int i) { return i / kGridSide; }
inline int cellColumn(int i) { return i % kGridSide; }

/// The centre of a cell's diamond.
inline Vec3 cellCentre(float row, float column) {
    return {(column - row) * kCellWidth / 2,
            (float(kGridSide - 1) - (row + column)) * kCellHeight / 2, 0};
}
inline Vec3 cellCentre(int i) { return cellCentre(float(cellRow(i)), float(cellColumn(i))); }

/// Drawing order of what stands on a cell: rows nearer the bottom of the screen draw later.
inline int cellOrder(int i) { return 100 + 10 * (cellRow(i) + cellColumn(i)); }

/// The main house covers the 2 × 2 block of rows 13-14 and columns 14-15, near the bottom
/// corner; the tutorial cell 254 (row 15, column 14) lies right in front of it.
inline constexpr int kHouseRow = 13;
inline constexpr int kHouseColumn = 14;
/// The house's position: the corner its four cells share.
inline Vec3 housePosition() { return cellCentre(kHouseRow + 0.5f, kHouseColumn + 0.5f); }
/// The house draws with its front cell.
inline int houseOrder() { return cellOrder((kHouseRow + 1) * kGridSide + kHouseColumn + 1) + 5; }

/// The camera's bound markers: right, left, top, bottom (x, x, y, y), a little outside the
/// diamond so its corners can be brought to the middle of the screen when zoomed in.
inline constexpr std::array<Vec3, 4> kCameraBounds{
    Vec3{12.5f, 0, 0}, Vec3{-12.5f, 0, 0}, Vec3{0, 7.0f, 0}, Vec3{0, -7.0f, 0}};
/// The view the farm opens with: the whole map.
inline constexpr Vec3 kCameraStart{0, 0, -10};
inline constexpr float kCameraHalfHeight = 6.9f;
/// Half the width of a view of the whole map with a strip of grass beside it.
inline constexpr float kMapViewHalfWidth = 12.2f;
/// Half the width an upright screen opens on: the house and the fields around it at about the
/// size a landscape screen draws them (a phone held upright, 720 px wide, at 51 px a unit),
/// the rest of the map a pan away.
inline constexpr float kUprightHalfWidth = 7.0f;
/// The half-height a screen of `aspect` (width / height) opens at. Landscape screens show the
/// whole map: wide ones at kCameraHalfHeight, narrower ones from further back until its width
/// fits. Upright ones show kUprightHalfWidth on each side of the centre instead, which the
/// height of the map then fills.
inline float openingHalfHeight(float aspect) {
    if (!(aspect > 0)) return kCameraHalfHeight;
    const float wholeMap = std::max(kCameraHalfHeight, kMapViewHalfWidth / aspect);
    return aspect < 1 ? std::min(wholeMap, std::max(kCameraHalfHeight, kUprightHalfWidth / aspect))
                      : wholeMap;
}

}  // namespace farm::layout
