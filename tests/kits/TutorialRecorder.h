/*
 * Lets code that reports to the tutorial run without the real one. That code asks about progress
 * through stepFlag, which answers from kthd, and reports progress through the step operations,
 * which do nothing but append to calls. The two sides are not linked: a recorded call changes no
 * flag, so a test that needs a later state sets the flag itself.
 */
#pragma once
// A stand-in for the tutorial in the floors below it: flags the test sets, and the name of
// each step operation called, in order. Shown, it becomes the live TutorialSteps.
#include <string>
#include <vector>

#include "game/core/TutorialSteps.h"

namespace farm::testkit {

class TutorialRecorder final : public TutorialSteps {
public:
    // Parentheses give 18 zeros, indices 0 to 17; braces around the same numbers would make two
    // elements, 18 and 0.
    std::vector<int> kthd = std::vector<int>(18, 0);
    std::vector<std::string> calls;

    void OnEnable() override { becomeLive(); }
    // An index outside kthd reads as 0 instead of failing: with the default size, 17 gives the
    // last flag, while 18 and -1 give 0. The negative test must precede the cast to size_t, which
    // would turn -1 into a huge index.
    int stepFlag(int i) const override {
        return i < 0 || i >= int(kthd.size()) ? 0 : kthd[size_t(i)];
    }

    void xongbuoc1(Vec3) override { calls.emplace_back("xongbuoc1"); }
    void Sangbuocchoncay(Vec3) override { calls.emplace_back("Sangbuocchoncay"); }
    void xongbuocchoncaycanvas() override { calls.emplace_back("xongbuocchoncaycanvas"); }
    void HdThuHoach(Vec3) override { calls.emplace_back("HdThuHoach"); }
    void tathdthuhoach() override { calls.emplace_back("tathdthuhoach"); }
    void tathdban() override { calls.emplace_back("tathdban"); }
    void tathdbanhang() override { calls.emplace_back("tathdbanhang"); }
    void HuongDanMuaDoTrangTri() override { calls.emplace_back("HuongDanMuaDoTrangTri"); }
    void tathdlayvattrangtri() override { calls.emplace_back("tathdlayvattrangtri"); }
    void TatHdDatvatTrangTri() override { calls.emplace_back("TatHdDatvatTrangTri"); }
    void HdMuaNhaMay() override { calls.emplace_back("HdMuaNhaMay"); }
    void TatHdMaythucan() override { calls.emplace_back("TatHdMaythucan"); }
    void tathdbamchonnhamay() override { calls.emplace_back("tathdbamchonnhamay"); }
    void tathdchonnhamay() override { calls.emplace_back("tathdchonnhamay"); }
    void batdailoghdnhamay() override { calls.emplace_back("batdailoghdnhamay"); }
    void hdchonthucan(GameObject&) override { calls.emplace_back("hdchonthucan"); }
    void tathdchonthucan() override { calls.emplace_back("tathdchonthucan"); }
    void bathdsanxuat() override { calls.emplace_back("bathdsanxuat"); }
    void tathdsanxuat() override { calls.emplace_back("tathdsanxuat"); }
    void BatHDChuong() override { calls.emplace_back("BatHDChuong"); }
};

}  // namespace farm::testkit
