#pragma once
// The first-play tutorial's step flags (kthd, stored under "kthd0" … "kthd17") and the
// operations that the game's other controllers call, while a step's flag is clear, at the
// moment the player completes that step (the floors below call them through TutorialSteps).
// Until flag 17 (the first part finished) is set, every launch starts the tutorial over: all
// flags are cleared, the tutorial cell 254 is emptied and crops 0-3 grow in 5 seconds.
#include <vector>

#include "game/core/TutorialSteps.h"
#include "platform/scene/Engine.h"

namespace farm {

class TutorialGuide;

class HuongDanbandau final : public TutorialSteps {
public:
    /// The tutorial cell next to the main house; emptied on every first-play launch.
    static constexpr int kTutorialCell = 254;
    static constexpr int kFlagCount = 18;

    /// The live tutorial (set each time the tutorial object is shown), when it is this class.
    static HuongDanbandau* Instance() {
        return dynamic_cast<HuongDanbandau*>(TutorialSteps::Instance());
    }
    int stepFlag(int i) const override;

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
    void xongbuoc1(Vec3 pos) override;
    void Sangbuocchoncay(Vec3 pos) override;
    void clickDat();
    void xongbuocchoncaycanvas() override;
    void HdThuHoach(Vec3 pos) override;
    void tathdthuhoach() override;
    void tathdban() override;
    void tathdbanhang() override;
    void HuongDanMuaDoTrangTri() override;
    void tathd2di();
    void tathdlayvattrangtri() override;
    void TatHdDatvatTrangTri() override;
    void HdMuaNhaMay() override;
    void TatHdMaythucan() override;
    void tathdbamchonnhamay() override;
    void tathdchonnhamay() override;
    void batdailoghdnhamay() override;
    void Tathddailognhamay();
    void hdchonthucan(GameObject& mill) override;
    void tathdchonthucan() override;
    void bathdsanxuat() override;
    void tathdsanxuat() override;
    void BatHDChuong() override;
    void TatHdChuong();
    void bathuongdangietthu();
    void tathuongdangietthu();

private:
    void setQuickCropTimes(const std::vector<int>& seconds);
};

}  // namespace farm
