/*
 * Records which tutorial steps are done, in memory and in the preference store, and hands the
 * visible part of each step to `guide`. Awake loads the flags, then OnEnable decides from flag 17
 * whether the first part starts over. After that, game code calls the step operations; those that
 * complete something store their flag before calling the guide. Flags and crop times are still
 * updated when there is no guide.
 */
#include "game/tutorial/HuongDanbandau.h"

#include <string>

#include "game/core/ManagerGame.h"
#include "game/core/StoredKeys.h"
#include "game/tutorial/TutorialGuide.h"
#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm {

static_assert(HuongDanbandau::kFlagCount == kTutorialFlags.indexes,
              "the table of stored keys lists every step flag");

namespace {

// Index of the flag that TatHdDatvatTrangTri sets; until then Awake and OnEnable treat the first
// part as unfinished.
constexpr int kFirstPartDone = 17;
// Growth seconds of crops 0-3 while the first part runs, and once the first seeds are bought.
const std::vector<int> kTutorialCropTimes{5, 5, 5, 5};
const std::vector<int> kAfterSeedCropTimes{30, 40, 50, 60};

// The index is part of the stored key, as in "kthd14", so renumbering a step would make it read
// another step's saved value.
std::string flagKey(size_t i) { return "kthd" + std::to_string(i); }

}  // namespace

int HuongDanbandau::stepFlag(int i) const {
    // An index out of range reads as 0, the same as a step not yet done.
    return i < 0 || i >= int(kthd.size()) ? 0 : kthd[size_t(i)];
}

void HuongDanbandau::Awake() {
    // Only ever grows the list, so the fixed indexes used below, up to 17, are valid even if it
    // started out empty.
    if (kthd.size() < size_t(kFlagCount)) kthd.resize(size_t(kFlagCount), 0);
    for (size_t i = 0; i < kthd.size(); ++i) kthd[i] = engine().store().getInt(flagKey(i), 0);
    if (kthd[kFirstPartDone] == 0) {
        if (ManagerGame* mg = ManagerGame::Instance())
            mg->RemotePos(kTutorialCell);
        else
            engine().log().error("tutorial", "created before ManagerGame; cell " +
                                                 std::to_string(kTutorialCell) +
                                                 " was not cleared");
    }
    // The lambda captures `this`, so OnDestroy has to remove the entry before the component is
    // gone.
    engine().inspector().add("HuongDanbandau.kthd", [this] { return nlohmann::json(kthd); });
}

void HuongDanbandau::OnEnable() {
    becomeLive();
    const bool firstPart = kthd[kFirstPartDone] == 0;
    // An unfinished first part is not resumed. If flags 0 and 2 were stored as 1 but 17 is still
    // 0, all of them go back to 0 here, in memory and in the store.
    if (firstPart) {
        setQuickCropTimes(kTutorialCropTimes);
        for (size_t i = 0; i < kthd.size(); ++i) {
            kthd[i] = 0;
            engine().store().setInt(flagKey(i), 0);
        }
    }
    if (guide) guide->opening(firstPart);
}

void HuongDanbandau::OnDestroy() { engine().inspector().remove("HuongDanbandau.kthd"); }

void HuongDanbandau::checkcheck(int id) {
    if (id < 0 || id >= int(kthd.size())) {
        engine().log().warn("tutorial", "no step flag " + std::to_string(id) + "; ignored");
        return;
    }
    // Memory and store change together, so stepFlag and the next Awake agree. Repeating a step
    // just writes 1 again.
    kthd[size_t(id)] = 1;
    engine().store().setInt(flagKey(size_t(id)), 1);
}

void HuongDanbandau::setQuickCropTimes(const std::vector<int>& seconds) {
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg) return;
    // Stops at the shorter list: four values change crops 0 to 3 and leave later crops alone.
    for (size_t c = 0; c < seconds.size() && c < mg->timepttungcay.size(); ++c)
        mg->timepttungcay[c] = seconds[c];
}

// ---- step operations: flag and data effects here, the look in the guide ---------------------

void HuongDanbandau::xongbuoc1(Vec3 pos) {
    checkcheck(0);
    if (guide) guide->xongbuoc1(pos);
}

void HuongDanbandau::Sangbuocchoncay(Vec3 pos) {
    if (guide) guide->Sangbuocchoncay(pos);
}

void HuongDanbandau::clickDat() {
    if (guide) guide->clickDat();
}

void HuongDanbandau::xongbuocchoncaycanvas() {
    checkcheck(2);
    // Ends the very short growth times set by OnEnable: crop 0 goes from 5 to 30 seconds, crop 3
    // from 5 to 60.
    setQuickCropTimes(kAfterSeedCropTimes);
    if (guide) guide->xongbuocchoncaycanvas();
}

void HuongDanbandau::HdThuHoach(Vec3 pos) {
    if (guide) guide->HdThuHoach(pos);
}

void HuongDanbandau::tathdthuhoach() {
    checkcheck(5);
    if (guide) guide->tathdthuhoach();
}

void HuongDanbandau::tathdban() {
    // Flag 1 is set by tathdbanhang, so once that has run this call no longer reaches the guide.
    // This method sets no flag itself.
    if (kthd[1] == 1) return;
    if (guide) guide->tathdban();
}

void HuongDanbandau::tathdbanhang() {
    checkcheck(1);
    if (guide) guide->tathdbanhang();
}

void HuongDanbandau::HuongDanMuaDoTrangTri() {
    checkcheck(3);
    if (guide) guide->HuongDanMuaDoTrangTri();
}

void HuongDanbandau::tathd2di() {
    if (guide) guide->tathd2di();
}

void HuongDanbandau::tathdlayvattrangtri() {
    checkcheck(4);
    if (guide) guide->tathdlayvattrangtri();
}

void HuongDanbandau::TatHdDatvatTrangTri() {
    // From here on, OnEnable keeps the stored flags and leaves the crop times alone, and Awake no
    // longer clears the tutorial cell.
    checkcheck(17);
    if (guide) guide->TatHdDatvatTrangTri();
}

void HuongDanbandau::HdMuaNhaMay() {
    checkcheck(6);
    if (guide) guide->HdMuaNhaMay();
}

void HuongDanbandau::TatHdMaythucan() {
    checkcheck(7);
    if (guide) guide->TatHdMaythucan();
}

void HuongDanbandau::tathdbamchonnhamay() {
    checkcheck(8);
    if (guide) guide->tathdbamchonnhamay();
}

void HuongDanbandau::tathdchonnhamay() {
    checkcheck(9);
    if (guide) guide->tathdchonnhamay();
}

void HuongDanbandau::batdailoghdnhamay() {
    checkcheck(14);
    if (guide) guide->batdailoghdnhamay();
}

void HuongDanbandau::Tathddailognhamay() {
    if (guide) guide->Tathddailognhamay();
}

void HuongDanbandau::hdchonthucan(GameObject& mill) {
    checkcheck(10);
    if (guide) guide->hdchonthucan(mill);
}

void HuongDanbandau::tathdchonthucan() {
    checkcheck(11);
    if (guide) guide->tathdchonthucan();
}

void HuongDanbandau::bathdsanxuat() {
    checkcheck(12);
    if (guide) guide->bathdsanxuat();
}

void HuongDanbandau::tathdsanxuat() {
    checkcheck(13);
    if (guide) guide->tathdsanxuat();
}

void HuongDanbandau::BatHDChuong() {
    if (guide) guide->BatHDChuong();
}

void HuongDanbandau::TatHdChuong() {
    checkcheck(16);
    if (guide) guide->TatHdChuong();
}

void HuongDanbandau::bathuongdangietthu() {
    // Flag 15 is stored by this call and not by tathuongdangietthu, so it does not show that the
    // latter has run. With BatHDChuong and TatHdChuong it is the second call that stores the flag.
    checkcheck(15);
    if (guide) guide->bathuongdangietthu();
}

void HuongDanbandau::tathuongdangietthu() {
    if (guide) guide->tathuongdangietthu();
}

}  // namespace farm
