#pragma once
// What the first-play tutorial shows: its guide panels, hand pointers, highlights and camera
// moves. HuongDanbandau keeps the step flags and their data effects and calls the guide, when
// one is attached, at the same moment, so the look can change without touching the rules.
// Each method is named after the tutorial operation that triggers it.
#include "platform/scene/Math.h"

namespace farm {

class GameObject;

class TutorialGuide {
public:
    virtual ~TutorialGuide() = default;

    /// The tutorial object was shown; `firstPart` while flag 17 is clear (a first play).
    virtual void opening(bool firstPart) = 0;
    virtual void xongbuoc1(Vec3 pos) = 0;
    virtual void Sangbuocchoncay(Vec3 pos) = 0;
    virtual void clickDat() = 0;
    virtual void xongbuocchoncaycanvas() = 0;
    virtual void HdThuHoach(Vec3 pos) = 0;
    virtual void tathdthuhoach() = 0;
    virtual void tathdban() = 0;
    virtual void tathdbanhang() = 0;
    virtual void HuongDanMuaDoTrangTri() = 0;
    virtual void tathd2di() = 0;
    virtual void tathdlayvattrangtri() = 0;
    virtual void TatHdDatvatTrangTri() = 0;
    virtual void HdMuaNhaMay() = 0;
    virtual void TatHdMaythucan() = 0;
    virtual void tathdbamchonnhamay() = 0;
    virtual void tathdchonnhamay() = 0;
    virtual void batdailoghdnhamay() = 0;
    virtual void Tathddailognhamay() = 0;
    virtual void hdchonthucan(GameObject& mill) = 0;
    virtual void tathdchonthucan() = 0;
    virtual void bathdsanxuat() = 0;
    virtual void tathdsanxuat() = 0;
    virtual void BatHDChuong() = 0;
    virtual void TatHdChuong() = 0;
    virtual void bathuongdangietthu() = 0;
    virtual void tathuongdangietthu() = 0;
};

}  // namespace farm
