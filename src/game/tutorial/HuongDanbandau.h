#pragma once
// The first-play tutorial's step flags (kthd, stored under "kthd0" … "kthd17") and the
// operations that the game's other controllers call, while a step's flag is clear, at the
// moment the player completes that step. Until flag 17 (the first part finished) is set,
// every launch starts the tutorial over: all flags are cleared, the tutorial cell 254 is
// emptied and crops 0-3 grow in 5 seconds.
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {

class TutorialGuide;

class HuongDanbandau final : public Component {
public:
    /// The tutorial cell next to the main house; emptied on every first-play launch.
    static constexpr int kTutorialCell = 254;
    static constexpr int kFlagCount = 18;

    /// Set each time the tutorial object is shown.
    static HuongDanbandau* Instance() { return instance_.get(); }
    /// kthd[i] of the instance; 0 when there is none or i is not a flag.
    static int flag(int i);

    std::vector<int> kthd = std::vector<int>(kFlagCount, 0);  ///< the scene may make it longer
    /// What the steps show; null shows nothing (the flags work the same).
    TutorialGuide* guide = nullptr;

    /// Loads the flags; on a first play empties cell 254. ManagerGame exists already.
    void Awake() override;
    /// On a first play: quick crops 0-3 and every flag cleared; then the guide's opening.
    void OnEnable() override;
    void OnDestroy() override;

    /// Marks flag id as done (memory and store).
    void checkcheck(int id);

    // ---- step operations -------------------------------------------------------------------
    void xongbuoc1(Vec3 pos);
    void Sangbuocchoncay(Vec3 pos);
    void clickDat();
    void xongbuocchoncaycanvas();
    void HdThuHoach(Vec3 pos);
    void tathdthuhoach();
    void tathdban();
    void tathdbanhang();
    void HuongDanMuaDoTrangTri();
    void tathd2di();
    void tathdlayvattrangtri();
    void TatHdDatvatTrangTri();
    void HdMuaNhaMay();
    void TatHdMaythucan();
    void tathdbamchonnhamay();
    void tathdchonnhamay();
    void batdailoghdnhamay();
    void Tathddailognhamay();
    void hdchonthucan(GameObject& mill);
    void tathdchonthucan();
    void bathdsanxuat();
    void tathdsanxuat();
    void BatHDChuong();
    void TatHdChuong();
    void bathuongdangietthu();
    void tathuongdangietthu();

private:
    void setQuickCropTimes(const std::vector<int>& seconds);
    static inline ComponentRef<HuongDanbandau> instance_;
};

}  // namespace farm
