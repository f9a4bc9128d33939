#pragma once
// What tests of the tutorial's callers share: a guide that records the operations the step
// operations pass on, and can be made to fail in one of them. Used only by *_test.cpp files.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/tutorial/TutorialGuide.h"

namespace farm::testkit {

/// Records which guide operations ran; the one named `failOn` throws after it is noted.
struct RecordingGuide final : TutorialGuide {
    std::vector<std::string> calls;
    std::string failOn;
    void note(const char* op) {
        calls.emplace_back(op);
        if (failOn == op) throw std::runtime_error(std::string("guide failed in ") + op);
    }
    void opening(bool firstPart) override { calls.push_back(firstPart ? "opening:first" : "opening"); }
    void xongbuoc1(Vec3) override { note("xongbuoc1"); }
    void Sangbuocchoncay(Vec3) override { note("Sangbuocchoncay"); }
    void clickDat() override { note("clickDat"); }
    void xongbuocchoncaycanvas() override { note("xongbuocchoncaycanvas"); }
    void HdThuHoach(Vec3) override { note("HdThuHoach"); }
    void tathdthuhoach() override { note("tathdthuhoach"); }
    void tathdban() override { note("tathdban"); }
    void tathdbanhang() override { note("tathdbanhang"); }
    void HuongDanMuaDoTrangTri() override { note("HuongDanMuaDoTrangTri"); }
    void tathd2di() override { note("tathd2di"); }
    void tathdlayvattrangtri() override { note("tathdlayvattrangtri"); }
    void TatHdDatvatTrangTri() override { note("TatHdDatvatTrangTri"); }
    void HdMuaNhaMay() override { note("HdMuaNhaMay"); }
    void TatHdMaythucan() override { note("TatHdMaythucan"); }
    void tathdbamchonnhamay() override { note("tathdbamchonnhamay"); }
    void tathdchonnhamay() override { note("tathdchonnhamay"); }
    void batdailoghdnhamay() override { note("batdailoghdnhamay"); }
    void Tathddailognhamay() override { note("Tathddailognhamay"); }
    void hdchonthucan(GameObject&) override { note("hdchonthucan"); }
    void tathdchonthucan() override { note("tathdchonthucan"); }
    void bathdsanxuat() override { note("bathdsanxuat"); }
    void tathdsanxuat() override { note("tathdsanxuat"); }
    void BatHDChuong() override { note("BatHDChuong"); }
    void TatHdChuong() override { note("TatHdChuong"); }
    void bathuongdangietthu() override { note("bathuongdangietthu"); }
    void tathuongdangietthu() override { note("tathuongdangietthu"); }
};

}  // namespace farm::testkit
