/*
 * Opens, switches and closes the shop panel and sells seeds from it. The shop button and a field
 * plot come in by different methods, but both go through open() for the background, the pop-in and
 * the panel-open flag, then ShowScroll() for the list. ShowSelectTree() keeps the plot so that a
 * later SelectTree() knows where to sow. Purchases, refusals and the back hook end in BtX(), which
 * closes the panel. Tutorial steps are marked on the way when their flags say the step is current.
 */
#include "game/core/ShopCs.h"

#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/FarmHooks.h"
#include "game/core/SeedBed.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/render/UiGraphic.h"

namespace farm {

namespace {

constexpr double kCameraBackSeconds = 0.3;
// The panel pops in from a little smaller than its open size.
constexpr float kPopFrom = 0.85f;
constexpr double kPopSeconds = 0.3;

}  // namespace

void ShopCs::Awake() {
    FarmRun::of(engine()).claim(*this);
    GameObject* panel = dailog.get();
    // dailog and bhden must be set before this runs, since the panel's image and the back action
    // are taken from them once, here.
    mdailog = ComponentRef<UiImage>(panel ? panel->get<UiImage>() : nullptr);
    if (GameObject* overlay = bhden.get())
        farmHooks().addBackClosable(this, *overlay, [ref = ComponentRef<ShopCs>(this)] {
            // The reference is tested so that a call coming after the shop is gone does nothing.
            if (ref) ref->BtX();
        });
}

void ShopCs::OnDestroy() {
    farmHooks().removeBackClosable(this);
}

void ShopCs::open(int background) {
    // An index with no background keeps the picture already there; a negative one turns huge as
    // size_t and fails the same test.
    if (UiImage* img = mdailog.get(); img && size_t(background) < imgdailog.size())
        img->sprite = imgdailog[size_t(background)];
    if (GameObject* panel = dailog.get()) {
        engine().tweens().killAllOf(*panel);
        // With an openScale of 0.9 the pop-in starts at 0.9 * 0.85 = 0.765 and ends at 0.9.
        panel->setLocalScale(openScale * kPopFrom);
        engine().tweens().add(*panel, TweenManager::Property::LocalScale, openScale, kPopSeconds,
                              Ease::OutBounce, engine().scheduler().now());
    }
    bhden.setActive(true);
    Until::checkShowPanel = true;
}

void ShopCs::ClickBtShop() {
    farmHooks().playSound(1, 2);
    open(0);
    btx.setActive(false);
    tabbt.setActive(true);
    ShowScroll(0);
    // The tabs show which list is open, whichever tab was chosen when the shop last closed.
    showTabLooks(0);
    // The step is current while flag 6 is set and flag 7 is not; the check below does the same
    // with 3 and 4.
    if (TutorialSteps::flag(6) == 1 && TutorialSteps::flag(7) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->TatHdMaythucan();
    if (TutorialSteps::flag(3) == 1 && TutorialSteps::flag(4) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdlayvattrangtri();
}

void ShopCs::ShowSelectTree(GameObject& Ruong) {
    open(1);
    btx.setActive(true);
    farmHooks().cameraTouch(false);
    farmHooks().playSound(1, 2);
    tabbt.setActive(false);
    ruong = &Ruong;
    ShowScroll(kSeedList);
}

void ShopCs::ShowScroll(int id) {
    farmHooks().cameraTouch(false);
    farmHooks().playSound(2, 0);
    // A bad id is logged but does not return, so the loop below matches no index and hides every
    // list.
    if (id < 0 || size_t(id) >= ScrollDailog.size())
        engine().log().warn("shop", "no list " + std::to_string(id));
    for (size_t i = 0; i < ScrollDailog.size(); ++i) ScrollDailog[i].setActive(int(i) == id);
}

void ShopCs::showTabLooks(int chosen) {
    if (imgbttab.size() < 2) return;
    for (size_t i = 0; i < bttab.size(); ++i)
        if (GameObject* tab = bttab[i].get())
            if (auto* img = tab->get<UiImage>()) img->sprite = imgbttab[int(i) == chosen ? 1 : 0];
}

void ShopCs::selectDailog(int id) {
    ShowScroll(id);
    showTabLooks(id);
    if (id == 2 && TutorialSteps::flag(7) == 1 && TutorialSteps::flag(8) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdbamchonnhamay();
}

void ShopCs::SelectTree(int id) {
    GameObject* bed = ruong.get();
    SeedBed* plot = bed ? bed->get<SeedBed>() : nullptr;
    // plot is null when no plot has asked, when it is gone, or when its object carries no SeedBed.
    if (id < 0 || size_t(id) >= giamuacay.size() || !plot) {
        // Without a crop price or a plot to sow there is nothing to sell: charge nothing.
        engine().log().warn("shop", "seed " + std::to_string(id) +
                                        (plot ? " has no price" : " bought with no plot") +
                                        "; nothing sold");
        BtX();
        return;
    }
    const int price = giamuacay[size_t(id)];
    CoinAddMinus* coins = CoinAddMinus::coincs();
    // Coins equal to the price are enough; a missing coin counter is treated as too few.
    if (!coins || coins->Coin < price) {
        farmHooks().message(0);
    } else {
        coins->minusCoin(price);
        plot->StartTreePt(id);
        if (TutorialSteps::flag(2) == 0)
            if (auto* hd = TutorialSteps::Instance()) hd->xongbuocchoncaycanvas();
    }
    BtX();
}

void ShopCs::BtX() {
    Until::checkShowPanel = false;
    farmHooks().playSound(2, 0);
    bhden.setActive(false);
    // ShowSelectTree() hides the tab bar, so closing has to put it back.
    tabbt.setActive(true);
    if (GameObject* panel = dailog.get()) {
        // A close during the pop-in must not let the tween grow the panel again.
        engine().tweens().killAllOf(*panel);
        panel->setLocalScale({0, 0, 0});
    }
    startSequence(Batchuyencamera());
    if (TutorialSteps::flag(8) == 1 && TutorialSteps::flag(9) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdchonnhamay();
}

Sequence ShopCs::Batchuyencamera() {
    co_await wait(kCameraBackSeconds);
    farmHooks().cameraTouch(true);
}

}  // namespace farm
