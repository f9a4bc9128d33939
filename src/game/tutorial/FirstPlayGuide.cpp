/*
 * Puts up and takes down the first-play tutorial's panels, hands and tap ring, and locks the
 * camera and trigger areas around them. Start turns the scene references into the camera, its
 * controller and the lists of areas; the step methods then swap one hint for the next. Steps that
 * need a pause continue in a sequence: opening in hd, HdThuHoach in batclick, tathdthuhoach in
 * bathd. Step flags are read from HuongDanbandau, not kept here. The camera lock, hdlaytrongshop
 * and the ring are shared between steps, so a change to one step can show up in a later one.
 */
#include "game/tutorial/FirstPlayGuide.h"

#include "game/core/DaiLogMainHouse.h"
#include "game/core/TouchCamera.h"
#include "game/tutorial/GuideHint.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/UiGraphic.h"

namespace farm {

namespace {

// Index of a HuongDanbandau flag; at 1, the opening only plays its clouds and skips the first
// guide.
constexpr int kFirstPartDone = 17;

// Walks the whole subtree, the object's own colliders before its children's, so areas on nested
// parts of the house are found too.
void collectColliders(GameObject& o, std::vector<ComponentRef<Collider>>& out) {
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) out.emplace_back(collider);
    for (GameObject* child : o.children()) collectColliders(*child, out);
}

// A null object, or one without a collider, is passed over silently.
void setArea(GameObject* o, bool on) {
    if (Collider* c = o ? o->get<Collider>() : nullptr) c->setEnabled(on);
}

}  // namespace

void FirstPlayGuide::Start() {
    GameObject* camObject = cam.get();
    camer = camObject ? camObject->get<Camera>() : nullptr;
    mcam = TouchCamera::hjhe.get();
    if (GameObject* house = nhachinh.get()) collectColliders(*house, mboxnhachinh);
    // One slot fewer than chadat has children: its last child is not a cell.
    cacodat.clear();
    // The emptiness test also protects the unsigned size() - 1 below, which would wrap round at
    // zero. With 10 children there are 9 slots, and slot i stands for child i; a cell whose
    // collider is missing or off leaves its slot empty.
    if (GameObject* ground = chadat.get(); ground && !ground->children().empty()) {
        const auto& cells = ground->children();
        cacodat.resize(cells.size() - 1);
        for (size_t i = 0; i < cacodat.size(); ++i)
            if (Collider* c = cells[i]->get<Collider>(); c && c->enabled()) cacodat[i] = cells[i];
    }
}

// ---- helpers ---------------------------------------------------------------------------------

void FirstPlayGuide::freezeCamera(bool frozen) const {
    // khoa has the opposite sense: true lets the camera move. It is a plain switch, not a count,
    // so one freezeCamera(false) ends the freeze however many steps asked for it.
    if (TouchCamera* tc = mcam.get()) tc->khoa = !frozen;
}

void FirstPlayGuide::closeUpOn(Vec3 at) {
    // The zoom changes at once; only the position glides, over kCameraMoveSeconds.
    if (Camera* c = camer.get()) c->setSize(kCloseUpHalfHeight);
    GameObject* o = cam.get();
    if (!o) return;
    // A newer move replaces one still running (two fields ripening a moment apart).
    engine().tweens().killAllOf(*o);
    engine().tweens().add(*o, TweenManager::Property::WorldPosition, {at.x, at.y, kCameraZ},
                          kCameraMoveSeconds, Ease::Linear, engine().scheduler().now());
}

void FirstPlayGuide::setCellAreas(bool on, bool keepTutorialCell) const {
    for (const ObjectRef& cell : cacodat) {
        // The tutorial cell is skipped, not switched the other way: its area stays as it was.
        // Empty slots are skipped as well, so cells that were off at Start are never turned on
        // here.
        if (!cell || (keepTutorialCell && cell.get() == dathd.get())) continue;
        setArea(cell.get(), on);
    }
}

void FirstPlayGuide::setHouseAreas(bool on) const {
    for (const auto& area : mboxnhachinh)
        if (Collider* c = area.get()) c->setEnabled(on);
}

void FirstPlayGuide::showPointing(const ObjectRef& hint, Vec3 world) {
    if (GameObject* o = hint.get()) {
        // Aimed before it is shown. A hint without a GuideHint still appears, just without being
        // aimed.
        if (auto* h = o->get<GuideHint>()) h->pointAt(world);
        o->setActive(true);
    }
}

void FirstPlayGuide::showPointing(const ObjectRef& hint, GameObject* control) {
    if (GameObject* o = hint.get()) {
        // `control` may be null: batclick passes null when there is nothing in the shop to point
        // at.
        if (auto* h = o->get<GuideHint>()) h->pointAt(control);
        o->setActive(true);
    }
}

// Follows the hint to its ring and on to the ring's first child, whose image takes the taps. If a
// link is missing, nothing changes.
void FirstPlayGuide::setRingTappable(bool tappable) const {
    GameObject* o = TouchManHinh.get();
    auto* hint = o ? o->get<GuideHint>() : nullptr;
    GameObject* ring = hint ? hint->ring.get() : nullptr;
    GameObject* art = ring ? ring->child(0) : nullptr;
    if (auto* img = art ? art->get<UiImage>() : nullptr) img->raycastTarget = tappable;
}

void FirstPlayGuide::openWarehouse() {
    if (DaiLogMainHouse* d = DaiLogMainHouse::Instance()) d->showdailog();
    // The hint stands for the house here: its tap counts as the house's press, so selling in
    // this warehouse leads on when it closes instead of asking for a second visit.
    HuongDanbandau* hd = HuongDanbandau::Instance();
    if (hd && HuongDanbandau::flag(1) == 0 && HuongDanbandau::flag(2) == 1) hd->tathdbanhang();
}

// ---- the opening -----------------------------------------------------------------------------

void FirstPlayGuide::opening(bool) {
    // Clouds and targets pair up by index, and the shorter list sets the limit: 5 clouds with 4
    // targets move 4. The choice between the short and the guided opening is left to hd(), which
    // reads the flag.
    for (size_t i = 0; i < listMay.size() && i < listpos.size(); ++i) {
        GameObject* cloud = listMay[i].get();
        const GameObject* to = listpos[i].get();
        if (!cloud || !to) continue;
        engine().tweens().add(*cloud, TweenManager::Property::WorldPosition, to->position(),
                              kOpeningSeconds, Ease::Linear, engine().scheduler().now());
    }
    startSequence(hd());
}

Sequence FirstPlayGuide::hd() {
    co_await wait(1);
    if (HuongDanbandau::flag(kFirstPartDone) == 1) {
        co_await wait(1);
    } else {
        // These locks outlast the sequence. The camera and nganButton are released in
        // xongbuocchoncaycanvas, the house areas in bathd or tathdban, and the cells in
        // tathdlayvattrangtri.
        setCellAreas(false, true);
        setHouseAreas(false);
        freezeCamera(true);
        nganButton.setActive(true);
        hd1.setActive(true);
        co_await wait(0.5);
        effecthdRuong.setActive(true);
        dailog1.setActive(true);
        co_await wait(1);
    }
    // Both branches end here, after 1 + 1 = 2 s or 1 + 0.5 + 1 = 2.5 s. Neither is less than
    // kOpeningSeconds, so shortening a wait could hide the clouds in mid-flight.
    for (const ObjectRef& cloud : listMay) cloud.setActive(false);
}

// ---- the first part: field, seeds, harvest, selling, decoration ------------------------------

void FirstPlayGuide::xongbuoc1(Vec3) {
    // Only the hints go: the camera stays frozen and nganButton stays up for the seed steps that
    // follow.
    dailog1.setActive(false);
    hd1.setActive(false);
}

void FirstPlayGuide::Sangbuocchoncay(Vec3 pos) {
    freezeCamera(true);
    hd1.setActive(true);
    showPointing(dailongbuoc4, pos);
    // The hand takes x and y from the field but is kept at z 0.
    if (GameObject* hand = hd1.get()) hand->setPosition({pos.x, pos.y, 0});
}

void FirstPlayGuide::clickDat() {
    dailongbuoc4.setActive(false);
    showPointing(hdlaytrongshop, seedCard.get());
    effecthdRuong.setActive(true);
}

void FirstPlayGuide::xongbuocchoncaycanvas() {
    nganButton.setActive(false);
    freezeCamera(false);
    hd1.setActive(false);
    hdlaytrongshop.setActive(false);
    effecthdRuong.setActive(false);  // the field is sown: nothing more to find there
}

void FirstPlayGuide::HdThuHoach(Vec3 pos) {
    // Hidden while the camera travels; batclick shows it again at the field.
    TouchManHinh.setActive(false);
    freezeCamera(true);
    closeUpOn(pos);
    startSequence(batclick(pos));
}

Sequence FirstPlayGuide::batclick(Vec3 pos) {
    // Equal to kCameraMoveSeconds, so the hints appear about when the camera arrives.
    co_await wait(1);
    hd1.setActive(true);
    dailongbuoc4.setActive(false);
    showPointing(hdthuhoach, pos);
    if (GameObject* hand = hd1.get()) hand->setPosition({pos.x, pos.y, 0});
    // Nothing of the shop to point at while harvesting.
    showPointing(hdlaytrongshop, nullptr);
    setRingTappable(false);  // the tap must reach the field under the ring
    showPointing(TouchManHinh, pos);
}

void FirstPlayGuide::tathdthuhoach() {
    freezeCamera(true);
    if (GameObject* house = nhachinh.get()) closeUpOn(house->position());
    hd1.setActive(false);
    hdlaytrongshop.setActive(false);
    TouchManHinh.setActive(false);
    // The crop is in: its hint would otherwise still ask for the harvest.
    hdthuhoach.setActive(false);
    // The house's hints wait in bathd for the camera move started above.
    startSequence(bathd());
}

Sequence FirstPlayGuide::bathd() {
    co_await wait(1);
    // Without a house only the ring is left out; the selling hint below still appears.
    if (GameObject* house = nhachinh.get()) {
        setRingTappable(true);  // the ring on the house opens the warehouse too
        showPointing(TouchManHinh, house->position() + kHouseMiddle);
    }
    // The hint asks for a tap on the house: the house answers it wherever it is drawn.
    setHouseAreas(true);
    hdBan.setActive(true);
}

void FirstPlayGuide::tathdban() {
    hdBan.setActive(false);
    TouchManHinh.setActive(false);
    setHouseAreas(true);
    // Takes over from the selling hint: the player is now asked to tap the house. tathdbanhang
    // clears this one.
    hdbamNhaHang.setActive(true);
}

void FirstPlayGuide::tathdbanhang() {
    // Pressed on the house itself, the selling hint is done before the warehouse opens.
    hdBan.setActive(false);
    TouchManHinh.setActive(false);
    hdbamNhaHang.setActive(false);
}

void FirstPlayGuide::HuongDanMuaDoTrangTri() {
    // Held until tathd2di, the guide's control, frees the camera and moves on to the shop hint.
    freezeCamera(true);
    hd2.setActive(true);
}

void FirstPlayGuide::tathd2di() {
    freezeCamera(false);
    hdbamshop.setActive(true);
    hd2.setActive(false);
}

void FirstPlayGuide::tathdlayvattrangtri() {
    hdbamshop.setActive(false);
    showPointing(hdlaytrongshop, decorationCard.get());
    // Ends the restriction set in hd(): with false, the tutorial cell is included along with the
    // others.
    setCellAreas(true, false);
    showPointing(hddatvattrangtri, decorationCard.get());
}

void FirstPlayGuide::TatHdDatvatTrangTri() {
    hdlaytrongshop.setActive(false);
    hddatvattrangtri.setActive(false);
    btback.setActive(true);
    // Stays frozen behind the well-done dialog until closeWellDone.
    freezeCamera(true);
    wellDone.setActive(true);
}

void FirstPlayGuide::closeWellDone() {
    wellDone.setActive(false);
    freezeCamera(false);
}

// ---- later: the factory steps, the feed mill, pens and help ----------------------------------

void FirstPlayGuide::HdMuaNhaMay() { hdbamshop.setActive(true); }

void FirstPlayGuide::TatHdMaythucan() {
    hdbamshop.setActive(false);
    hd3.setActive(true);
}

void FirstPlayGuide::tathdbamchonnhamay() {
    hd3.setActive(false);
    // The same pointer as in the seed and decoration steps, aimed afresh at the mill's card.
    showPointing(hdlaytrongshop, millCard.get());
}

void FirstPlayGuide::tathdchonnhamay() { hdlaytrongshop.setActive(false); }

void FirstPlayGuide::batdailoghdnhamay() {
    freezeCamera(true);
    hdnhamaythucan.setActive(true);
}

void FirstPlayGuide::Tathddailognhamay() {
    freezeCamera(false);
    hdnhamaythucan.setActive(false);
}

// Creates the hint as a child of the mill, at the mill's position. Each call makes a new one, and
// the three references then follow the latest. Without a template it logs a warning and leaves
// them as they were.
void FirstPlayGuide::hdchonthucan(GameObject& mill) {
    if (!objhdchonthucan) {
        engine().log().warn("tutorial", "no feed-mill hint to show");
        return;
    }
    GameObject& hint = engine().instantiate(objhdchonthucan, mill.position(), {}, &mill);
    Objchonloaithucan = &hint;
    // The template's child order matters: child 0 is the feed choice, shown at once, and child 1
    // the produce hint, switched by bathdsanxuat and tathdsanxuat.
    HandClickSelect = hint.child(0);
    bamsanxuat = hint.child(1);
    HandClickSelect.setActive(true);
}

void FirstPlayGuide::tathdchonthucan() { HandClickSelect.setActive(false); }

void FirstPlayGuide::bathdsanxuat() { bamsanxuat.setActive(true); }

void FirstPlayGuide::tathdsanxuat() { bamsanxuat.setActive(false); }

void FirstPlayGuide::BatHDChuong() {
    hdchuong.setActive(true);
    // Paired with TatHdChuong, which must run to give the camera back.
    freezeCamera(true);
}

void FirstPlayGuide::TatHdChuong() {
    hdchuong.setActive(false);
    freezeCamera(false);
}

void FirstPlayGuide::bathuongdangietthu() {
    // Frozen while the help guide is open; tathuongdangietthu frees the camera, whatever state it
    // was in before.
    freezeCamera(true);
    hdgietthu.setActive(true);
}

void FirstPlayGuide::tathuongdangietthu() {
    freezeCamera(false);
    hdgietthu.setActive(false);
}

}  // namespace farm
