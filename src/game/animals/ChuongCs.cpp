/*
 * Places, moves and removes an animal pen that covers a diamond of four grid cells. Start probes
 * for the cells, then either settles the pen or refunds its price and destroys it. Later a held
 * press lifts the pen, and a release starts SaveData, which probes again at the new spot and
 * carries the cell records over or sends the pen home. Covered cells are deactivated, so moving,
 * refunding and shovelling must show them again. checkbandau separates the first placement from
 * later moves, and dcdat carries the verdict.
 */
#include "game/animals/ChuongCs.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/animals/ConVat.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmHooks.h"
#include "game/core/FarmLayout.h"
#include "game/core/LuoiCS.h"
#include "game/core/ManagerGame.h"
#include "game/core/MapObjectParts.h"
#include "game/core/TutorialSteps.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr int kShovelMode = 2;
constexpr int kPenTutorialFlag = 16;
constexpr int kFrontAbove = 7;  // the front fences over the four animals

Vec2 towards(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(r), std::sin(r)};
}

// Up, up-right, up again past the hidden anchor, up-left: the anchor and the three cells
// behind it on the diamond grid.
const std::array<Vec2, ChuongCs::kCells> kProbes{towards(90), towards(30), towards(90),
                                                 towards(150)};
constexpr float kSlotTolerance = 0.2f;

// A hit on anything not tagged as a cell gives null, so another object in the ray's way refuses
// the spot just as a missing cell does.
LuoiCS* cellOf(const std::optional<RayHit>& hit) {
    if (!hit) return nullptr;
    GameObject& o = hit->collider->gameObject();
    return o.compareTag("luoi") ? o.get<LuoiCS>() : nullptr;
}

}  // namespace

// ---- placing ---------------------------------------------------------------------------------

Vec2 ChuongCs::slotCell(int slot) {
    const Vec2 half{layout::kCellWidth / 2, layout::kCellHeight / 2};
    const Vec2 cells[kCells]{{0, 0}, half, {0, layout::kCellHeight}, {-half.x, half.y}};
    // The mask keeps the index within the four entries: slot 5 reads entry 1.
    return cells[slot & 3];
}

void ChuongCs::Start() {
    GameObject& self = gameObject();
    mspr = self.get<SpriteRenderer>();
    chuong2 = self.child(0);
    if (GameObject* front = chuong2.get()) mspr2 = front->get<SpriteRenderer>();
    // The animals and the pen cannot be touched until nhanvitri accepts the placement and turns
    // their boxes on.
    for (ObjectRef& animal : ltBo)
        if (GameObject* a = animal.get())
            if (auto* box = a->get<Collider>()) box->setEnabled(false);
    mBox = self.get<Collider>();
    if (mBox) mBox->setEnabled(false);
    // Where the pen was placed: its kind was written there even if no probe finds the cell.
    auto under = engine().physics().overlapPoint(
        self.position().xy(), [](const Collider& c) { return c.gameObject().compareTag("luoi"); });
    if (!under.empty())
        if (auto* cell = under.front()->gameObject().get<LuoiCS>()) anchorCell_ = cell->idluoi;
    // Comes last because the probe goes straight on to nhanvitri, which uses the animals, boxes,
    // renderers and anchorCell_ gathered above.
    CheckVitri1();
}

void ChuongCs::CheckVitri1() {
    // The first placement fills the pen's own cells. A later move fills the target arrays instead,
    // leaving the old cells known in case the pen has to go back.
    auto& cells = checkbandau ? posluoi : posluoitarget;
    auto& ids = checkbandau ? idme : idmetarget;
    cells = {};
    GameObject& self = gameObject();
    auto notMine = [&self](const Collider& c) {
        return &c.gameObject() != &self && !c.gameObject().isDescendantOf(self);
    };
    const Vec2 from = self.position().xy();
    for (int k = 0; k < kCells; ++k) {
        LuoiCS* cell = cellOf(engine().physics().raycast(from, kProbes[size_t(k)],
                                                          PhysicsWorld::kMaxRayLength, notMine));
        // A ray that crossed a hidden cell (the pen's own, in a move one cell over) meets a
        // cell beyond the block: the pen would stand on free cells and keep records elsewhere.
        if (cell && k > 0) {
            // The first cell found sets the anchor, and the others must lie at their diamond
            // offsets from it. Slot 1, for example, belongs half a cell width right and half a
            // cell height up.
            const Vec2 expected = cells[0]->position().xy() + slotCell(k);
            if ((cell->gameObject().position().xy() - expected).length() > kSlotTolerance)
                cell = nullptr;
        }
        // Cells found before the failure stay hidden here; xoa shows them again after a first
        // placement, SaveData after a move.
        if (!cell) {
            dcdat = false;
            if (checkbandau) nhanvitri();
            return;
        }
        cells[size_t(k)] = &cell->gameObject();
        ids[size_t(k)] = cell->idluoi;
        // Hiding each cell at once lets later rays pass through it. Otherwise the third probe,
        // which goes up like the first, would meet the anchor again instead of the cell behind it.
        cell->gameObject().setActive(false);
    }
    if (checkbandau) nhanvitri();
}

void ChuongCs::nhanvitri() {
    if (!checkbandau) return;
    ManagerGame* mg = ManagerGame::Instance();
    if (!dcdat) {
        // The purchase wrote the kind on the cell the pen was placed on: clear that one.
        if (mg && anchorCell_ >= 0) mg->RemotePos(anchorCell_);
        startSequence(xoa());
        return;
    }
    for (int i = 0; i < kCells; ++i)
        if (GameObject* a = ltBo[size_t(i)].get()) {
            if (auto* box = a->get<Collider>()) box->setEnabled(true);
            if (auto* animal = a->get<ConVat>()) animal->chay(idme[size_t(i)]);
        }
    if (mBox) mBox->setEnabled(true);
    // From here on the pen accepts presses, and CheckVitri1 writes to the target arrays.
    checkbandau = false;
    const auto* cellSprite = posluoi[1] ? posluoi[1]->get<SpriteRenderer>() : nullptr;
    // Layers are counted from the second cell. If its order is 10, the pen gets 11, the animals 12
    // to 15 and the front fence 18.
    const int order = (cellSprite ? cellSprite->order : 0) + 1;
    if (mspr) mspr->order = order;
    if (mspr2) mspr2->order = order + kFrontAbove;
    for (int i = 0; i < kCells; ++i)
        if (GameObject* a = ltBo[size_t(i)].get())
            if (auto* s = a->get<SpriteRenderer>()) s->order = order + i + 1;
    if (TutorialSteps::flag(kPenTutorialFlag) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->BatHDChuong();
}

Sequence ChuongCs::xoa() {
    co_await wait(kRefundSeconds);
    const ManagerGame* mg = ManagerGame::Instance();
    // The refund is the shop price, and it is skipped when idInShop lies outside the price list.
    if (CoinAddMinus* coins = CoinAddMinus::coincs(); coins && mg && idInShop >= 0 &&
                                                      idInShop < int(mg->giaSanPham.size()))
        coins->addCoin(mg->giaSanPham[size_t(idInShop)]);
    for (ObjectRef& cell : posluoi)
        if (GameObject* c = cell.get()) c->setActive(true);
    engine().destroy(&gameObject());
}

void ChuongCs::OnDestroy() {
    if (GameObject* trough = thucan.get()) engine().destroy(trough);
    // Also frees the camera when the pen is destroyed before SaveData reaches its own release.
    lift_.holdCamera(false);
}

void ChuongCs::BatTatCacBox(bool stt) {
    if (mBox) mBox->setEnabled(stt);
    for (ObjectRef& animal : ltBo)
        if (GameObject* a = animal.get())
            if (auto* box = a->get<Collider>()) box->setEnabled(stt);
}

// ---- moving ----------------------------------------------------------------------------------

void ChuongCs::OnPointerDown(const PointerEvent& e) {
    if (engine().input().pointerOverUi() || lift_.lifted() || checkbandau) return;
    farmHooks().playSound(1, 0);
    // The callback belongs to the lift, not the press: a short tap leaves the boxes on.
    lift_.press(*this, e.world, muiten, [this] {
        BatTatCacBox(false);
        checkMove = true;
    });
}

void ChuongCs::OnDrag(const PointerEvent& e) {
    if (lift_.drag(*this, e.world)) dcdat = lift_.accepted();
}

void ChuongCs::OnPointerUp(const PointerEvent& e) {
    const ManagerGame* mg = ManagerGame::Instance();
    if (mg && mg->idstt == kShovelMode) {
        farmHooks().playSound(2, 0);
        lift_.drop(*this);
        checkMove = false;
        startSequence(delayXucdat(e.world));
        return;
    }
    // A release before the lift is no move; a pending lift must not fire after it, even when
    // the release lands on a screen control.
    if (!lift_.lifted()) {
        lift_.stopHold(*this);
        return;
    }
    // Lifted, a release ends the lift wherever it lands, over a screen control too.
    farmHooks().playSound(1, 2);
    lift_.hideMarker();
    checkMove = false;
    startSequence(SaveData());
    const GameObject* home = posluoi[0].get();
    // SaveData starts with a wait of the glide's length, so it acts after this movement although
    // it was started first. A refused pen glides to its anchor cell.
    lift_.glide(*this, dcdat, home ? home->position() : gameObject().position());
}

Sequence ChuongCs::SaveData() {
    co_await wait(CellLift::kGlideSeconds);
    lift_.landed(*this);
    // This probe can turn dcdat off but never on, so a spot refused during the drag stays refused.
    CheckVitri1();  // the pen's own cells are hidden: they never count as free
    co_await wait(CellLift::kLandingSeconds);
    ManagerGame* mg = ManagerGame::Instance();
    if (dcdat && mg) {
        for (ObjectRef& cell : posluoi)
            if (GameObject* c = cell.get()) c->setActive(true);
        const int from0 = idme[0], to0 = idmetarget[0];
        // The kind is copied for the anchor cell alone, while start times and the two fields below
        // are copied for all four. Moving from anchor 12 to 30 stores cell 12's kind under "id30".
        mg->ListIdLuoi[size_t(to0)] = mg->ListIdLuoi[size_t(from0)];
        engine().store().setInt("id" + std::to_string(to0), mg->ListIdLuoi[size_t(to0)]);
        for (int i = 0; i < kCells; ++i) mg->copyStart(idme[size_t(i)], idmetarget[size_t(i)]);
        for (auto [field, prefix] : {std::pair{&mg->idGiaidoan, "idgiaidoan"},
                                     std::pair{&mg->idcayruong, "idcayruong"}})
            for (int i = 0; i < kCells; ++i) {
                const int to = idmetarget[size_t(i)];
                (*field)[size_t(to)] = (*field)[size_t(idme[size_t(i)])];
                engine().store().setInt(prefix + std::to_string(to), (*field)[size_t(to)]);
            }
        // Clearing waits until everything has been copied, since the copies read the old cells'
        // records. idme still holds the old ids here and is replaced in the next loop.
        for (int i = 0; i < kCells; ++i) mg->RemotePos(idme[size_t(i)]);
        for (int i = 0; i < kCells; ++i) {
            posluoi[size_t(i)] = posluoitarget[size_t(i)];
            idme[size_t(i)] = idmetarget[size_t(i)];
            if (GameObject* a = ltBo[size_t(i)].get())
                if (auto* animal = a->get<ConVat>()) animal->idme = idme[size_t(i)];
        }
    } else {
        // Back home, the pen's own cells stay hidden and the target cells reappear. After a
        // partial probe some target entries are empty, hence the null check.
        if (const GameObject* home = posluoi[0].get())
            gameObject().setPosition({home->position().x, home->position().y, 0});
        for (ObjectRef& cell : posluoitarget)
            if (GameObject* c = cell.get()) c->setActive(true);
    }
    BatTatCacBox(true);
    co_await wait(CellLift::kLandingSeconds);
    lift_.holdCamera(false);
}

// ---- removing --------------------------------------------------------------------------------

Sequence ChuongCs::delayXucdat(Vec3 at) {
    shovelPuff(engine(), xeng, at, kShovelSeconds);
    co_await wait(kShovelSeconds);
    xoachuong();
}

void ChuongCs::xoachuong() {
    ManagerGame* mg = ManagerGame::Instance();
    for (int i = 0; i < kCells; ++i) {
        // Records are cleared only for a settled pen; before that, idme may not hold four valid
        // ids.
        if (mg && !checkbandau) mg->RemotePos(idme[size_t(i)]);
        if (GameObject* c = posluoi[size_t(i)].get()) c->setActive(true);
    }
    engine().destroy(&gameObject());
}

}  // namespace farm
