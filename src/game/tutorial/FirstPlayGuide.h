#pragma once
// What the first-play tutorial shows: its guide panels, hand pointers, highlights, the
// opening's clouds and the camera moves onto the tutorial field and the main house. It sits on
// the tutorial's object beside HuongDanbandau, which keeps the step flags and calls it at each
// step; the fields are the scene objects of that tutorial and keep its names.
//
// During the first steps it also takes the ground cells but the tutorial cell, and the main
// house, out of play (their trigger areas off), and the blocker `nganButton` covers the
// screen's buttons, so the player can only do the step asked for.
#include <vector>

#include "game/tutorial/TutorialGuide.h"
#include "platform/scene/Engine.h"

namespace farm {

class Camera;
class Collider;
class GuideHint;
class TouchCamera;

class FirstPlayGuide final : public Component, public TutorialGuide {
public:
    /// The camera's moves onto a field and onto the main house.
    static constexpr float kCloseUpHalfHeight = 3.75f;
    static constexpr double kCameraMoveSeconds = 1;
    static constexpr float kCameraZ = -10;
    static constexpr double kOpeningSeconds = 2;
    /// The middle of the house's first look, from its position: where hints at the house
    /// point; and the picture's size, which their panels keep clear of.
    static constexpr Vec3 kHouseMiddle{0, 0.8f, 0};
    static constexpr Vec2 kHouseSize{2.1f, 2.7f};

    std::vector<ObjectRef> listMay;  ///< the opening's clouds
    std::vector<ObjectRef> listpos;  ///< where each cloud moves to, index for index
    ObjectRef hd1;                   ///< the map hand, moved onto fields
    ObjectRef dailog1;               ///< first guide dialog
    ObjectRef dailongbuoc4;          ///< seed step dialog (its control: clickDat)
    ObjectRef hd2;                   ///< decoration step guide (its control: tathd2di)
    ObjectRef hd3;                   ///< factory step guide, pointing at the buildings tab
    ObjectRef hdbamshop;             ///< "open the shop" hint
    ObjectRef hdlaytrongshop;        ///< pointer at the card to take in the shop
    ObjectRef hdBan;                 ///< selling hint: a tap on it opens the warehouse
    ObjectRef hdbamNhaHang;          ///< "tap the main house" hint
    ObjectRef hdthuhoach;            ///< harvest hint
    Template objhdchonthucan;        ///< feed-mill hint: child 0 choose a feed, child 1 produce
    ObjectRef nganButton;            ///< covers the screen's buttons until seeds are bought
    ObjectRef nhachinh;              ///< the main house
    ObjectRef hdgietthu;             ///< the help guide (controls: bathuongdangietthu, tathuongdangietthu)
    ObjectRef hdchuong;              ///< pen guide (its control: TatHdChuong)
    ObjectRef hdnhamaythucan;        ///< feed-mill guide (its control: Tathddailognhamay)
    ObjectRef hddatvattrangtri;      ///< place-a-decoration guide
    ObjectRef btback;                ///< the placing mode's back button
    ObjectRef effecthdRuong;         ///< glow on the tutorial field
    ObjectRef TouchManHinh;          ///< tap ring of the harvest and selling steps
    ObjectRef cam;                   ///< the camera's object
    ObjectRef chadat;                ///< parent of the ground cells
    ObjectRef dathd;                 ///< the tutorial's ground cell
    ObjectRef wellDone;              ///< the first part's end: well done, and the next goal

    /// Where hdlaytrongshop points in each step: the first seed, the first decoration and
    /// the feed mill in the shop's lists.
    ObjectRef seedCard, decorationCard, millCard;

    // Taken before the first frame.
    ComponentRef<Camera> camer;
    ComponentRef<TouchCamera> mcam;
    std::vector<ComponentRef<Collider>> mboxnhachinh;  ///< every area of the house that reacts
    std::vector<ObjectRef> cacodat;  ///< the ground cells whose areas were on; gaps stay empty

    // The feed-mill hint once created, and its two children.
    ObjectRef Objchonloaithucan, HandClickSelect, bamsanxuat;

    /// Before the first frame: the camera, its controller, the house's areas and cacodat.
    void Start() override;

    /// The selling hint's tap: opens the warehouse dialog, whose opening moves the step on.
    void openWarehouse();
    /// The well-done dialog's button.
    void closeWellDone();

    // ---- TutorialGuide ----------------------------------------------------------------------
    void opening(bool firstPart) override;
    void xongbuoc1(Vec3 pos) override;
    void Sangbuocchoncay(Vec3 pos) override;
    void clickDat() override;
    void xongbuocchoncaycanvas() override;
    void HdThuHoach(Vec3 pos) override;
    void tathdthuhoach() override;
    void tathdban() override;
    void tathdbanhang() override;
    void HuongDanMuaDoTrangTri() override;
    void tathd2di() override;
    void tathdlayvattrangtri() override;
    void TatHdDatvatTrangTri() override;
    void HdMuaNhaMay() override;
    void TatHdMaythucan() override;
    void tathdbamchonnhamay() override;
    void tathdchonnhamay() override;
    void batdailoghdnhamay() override;
    void Tathddailognhamay() override;
    void hdchonthucan(GameObject& mill) override;
    void tathdchonthucan() override;
    void bathdsanxuat() override;
    void tathdsanxuat() override;
    void BatHDChuong() override;
    void TatHdChuong() override;
    void bathuongdangietthu() override;
    void tathuongdangietthu() override;

private:
    Sequence hd();
    Sequence batclick(Vec3 pos);
    Sequence bathd();

    void freezeCamera(bool frozen) const;
    /// Half-height 3.75, then a linear move onto (x, y) of `at` at z -10.
    void closeUpOn(Vec3 at);
    /// The trigger areas of the cells in cacodat, all or all but the tutorial cell's.
    void setCellAreas(bool on, bool keepTutorialCell) const;
    void setHouseAreas(bool on) const;
    /// Shows `hint` pointing at a map point, or at a screen control.
    static void showPointing(const ObjectRef& hint, Vec3 world);
    static void showPointing(const ObjectRef& hint, GameObject* control);
    /// Whether the tap ring answers taps (the selling step) or lets them through (harvest).
    void setRingTappable(bool tappable) const;
};

}  // namespace farm
