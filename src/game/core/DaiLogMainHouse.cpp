/*
 * Runs the warehouse window: it shows three groups of products with their stock and sells them one
 * unit at a time for coins and experience. group() maps a group number to its arrays, and loading,
 * drawing, selling and stock changes all work through it. demxoay is the list on screen; showInfo
 * copies it to idxuli and the product to idcanxuli, and that pair is what ClickSell sells. Counts
 * are held in memory and stored when they change. Experience from a sale goes to addExp, and a
 * level-up there comes back through BtX, which closes the window.
 */
#include "game/core/DaiLogMainHouse.h"

#include <limits>
#include <string>

#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/FarmHooks.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr double kShowSeconds = 0.5;
constexpr double kCameraBackSeconds = 0.1;
const Color kOpaque{};

// Looks an index up without trusting it: outside the vector, negative included, the result is null
// and the caller picks a substitute. The pointer goes into the vector itself, so it must not be
// kept across a resize.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && size_t(i) < v.size() ? &v[size_t(i)] : nullptr;
}

// A missing object and an object without the component both give an empty reference, so later code
// has one case to test for.
template <class C>
ComponentRef<C> componentOf(const ObjectRef& obj) {
    GameObject* o = obj.get();
    return ComponentRef<C>(o ? o->get<C>() : nullptr);
}


void setText(const ComponentRef<UiText>& t, std::string s) {
    if (UiText* text = t.get()) text->text = std::move(s);
}

}  // namespace

// loadCounts, ClickSell and changeCount write through the Group they get here, so its members must
// refer to this object's arrays. The arrays are matched to the fields by position alone, and
// several share a type, so two swapped ones would still compile. The last entry is the store key
// prefix; changing it would lose the saved counts.
std::optional<DaiLogMainHouse::Group> DaiLogMainHouse::group(int g) {
    switch (g) {
    case kCrops:
        return Group{ltnbcay, ltgoldcay, ltexpcay, btCay, btCay2, ButtonCay, vatcay,
                     readnametree, "nbcay"};
    case kAnimalProducts:
        return Group{ltnbchuong, ltgoldchuong, ltexpchuong, BtChuong, btChuong2, ButtonChuong,
                     vatchuong, readnamechuong, "nbchuong"};
    case kFactoryGoods:
        return Group{ltnbnhamay, ltgoldnhamay, ltexpnhamay, BtNhaMay, btNhaMay2, ButtonNhaMay,
                     vatnhamay, readnamenhamay, "nbnhamay"};
    default:
        return std::nullopt;
    }
}

// ---- creation ------------------------------------------------------------------------------

void DaiLogMainHouse::Awake() {
    Singleton::Awake();
    manhshow = componentOf<UiImage>(anhshow);
    mtxtGold = componentOf<UiText>(txtgold);
    mtxtExp = componentOf<UiText>(txtexp);
    mtxtNb = componentOf<UiText>(txtnb);
    mNamesp = componentOf<UiText>(Namesp);
    mBtSell = componentOf<UiButton>(btSell);
    for (int g = 0; g < kGroupCount; ++g) {
        // Dereferenced without a check, here and in CheckKhoaa, so each number below kGroupCount
        // needs its own case in group().
        Group arrays = *group(g);
        loadCounts(arrays);
        arrays.pictures.assign(arrays.buttons.size(), {});
        for (size_t i = 0; i < arrays.buttons.size(); ++i)
            if (GameObject* button = arrays.buttons[i].get()) arrays.pictures[i] = button->child(0);
    }
    // Runs before the check for a second instance, so even a duplicate has its counts and texts
    // filled; what follows is registered for the one instance alone.
    chooseLanguage();
    if (Instance() != this) return;
    if (GameObject* overlay = manden.get())
        farmHooks().addBackClosable(this, *overlay, [] {
            if (DaiLogMainHouse* d = Instance()) d->BtX();
        });
    engine().inspector().add("DaiLogMainHouse.ltnbcay", [this] { return nlohmann::json(ltnbcay); });
}

void DaiLogMainHouse::OnDestroy() {
    // A duplicate registered nothing, and without this check its end would remove the inspector
    // entry of the instance still in use.
    if (Instance() != this) return;
    farmHooks().removeBackClosable(this);
    engine().inspector().remove("DaiLogMainHouse.ltnbcay");
}

void DaiLogMainHouse::loadCounts(Group g) {
    // One count per product picture: the pictures say how many products the group has.
    g.counts.resize(g.inStock.size(), 0);
    const PrefStore& store = engine().store();
    // Product 0 of the crops is stored under "nbcay0", product 1 under "nbcay1". The position in
    // the array is thus part of the save format, and reordering products would hand their counts
    // to others.
    for (size_t i = 0; i < g.counts.size(); ++i)
        g.counts[i] = store.getInt(g.keyPrefix + std::to_string(i), 0);
}

void DaiLogMainHouse::chooseLanguage() {
    // Any language other than this one gets the tienganh texts.
    const bool vietnamese = engine().services().language == "Vietnamese";
    // Each copy fills the array in use over its own length, which the scene fixes.
    auto copy = [this](const std::vector<std::string>& from, std::vector<std::string>& to,
                       const char* what) {
        if (from.size() < to.size())
            engine().log().warn("warehouse", std::string(what) + ": " +
                                                 std::to_string(from.size()) + " texts for " +
                                                 std::to_string(to.size()) + " places");
        // The shorter length wins: surplus texts are dropped, and places without a text keep what
        // the scene gave them.
        for (size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
    };
    copy(vietnamese ? tiengviet : tienganh, stringReal, "labels");
    copy(vietnamese ? tiengvietcay : tienganhcay, readnametree, "crop names");
    copy(vietnamese ? tiengvietchuong : tienganhchuong, readnamechuong, "animal product names");
    copy(vietnamese ? tiengvietnhamay : tienganhnhamay, readnamenhamay, "factory good names");
}

const std::string& DaiLogMainHouse::label(size_t i) const {
    // Static, because the function returns a reference and the empty string has to outlive the
    // call.
    static const std::string none;
    return i < stringReal.size() ? stringReal[i] : none;
}

// ---- opening and closing -------------------------------------------------------------------

void DaiLogMainHouse::showdailog() {
    Until::checkShowPanel = true;
    FarmHooks& hooks = farmHooks();
    hooks.playSound(2, 0);
    hooks.cameraTouch(false);
    manden.setActive(true);
    if (GameObject* panel = dailog.get(); panel && posshow) {
        // A tween still running on the panel would compete with the new one for its position.
        engine().tweens().killAllOf(*panel);
        const Vec3 at = posshow->localPosition();
        engine().tweens().add(*panel, TweenManager::Property::LocalPosition, {at.x, at.y, 0},
                              kShowSeconds, Ease::OutBounce, engine().scheduler().now());
    }
    // Has to come before ShowThongTin, since showInfo takes the group from demxoay; otherwise the
    // first list would open with a product of the group viewed last.
    demxoay = 0;
    ShowThongTin(0);
    // Redraws the lists at each opening, because changeCount alters the stock without touching the
    // screen.
    CheckKhoaa();
    showList(0);
    if (TutorialSteps::flag(1) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->tathdban();
}

void DaiLogMainHouse::BtX() {
    Until::checkShowPanel = false;
    farmHooks().playSound(2, 0);
    if (TutorialSteps::flag(1) == 1 && TutorialSteps::flag(3) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->HuongDanMuaDoTrangTri();
    manden.setActive(false);
    if (GameObject* panel = dailog.get(); panel && poshide) {
        // A close within the opening's bounce must not let the tween carry the panel back.
        engine().tweens().killAllOf(*panel);
        const Vec3 at = poshide->localPosition();
        panel->setLocalPosition({at.x, at.y, 0});
    }
    // The camera is given back by a sequence a moment after the window has closed, not within this
    // call.
    startSequence(batdargman());
}

Sequence DaiLogMainHouse::batdargman() {
    co_await wait(kCameraBackSeconds);
    farmHooks().cameraTouch(true);
}

void DaiLogMainHouse::showList(int g) {
    // A number that matches no list hides them all.
    for (size_t i = 0; i < Scrollsp.size(); ++i) Scrollsp[i].setActive(int(i) == g);
}

void DaiLogMainHouse::ClickRotate() {
    farmHooks().playSound(2, 0);
    // Also keeps the remainder below from dividing by zero. With three lists the steps are 0, 1, 2
    // and back to 0.
    if (Scrollsp.empty()) return;
    demxoay = (demxoay + 1) % int(Scrollsp.size());
    showList(demxoay);
    // The information area follows the list, so it never describes a product not on screen.
    auto g = group(demxoay);
    if (!g) return;
    // Picks the first product in stock: counts of 0, 0, 3 give product 2. If nothing is in stock,
    // product 0 is shown greyed.
    int shown = 0;
    while (size_t(shown) < g->counts.size() && g->counts[size_t(shown)] < 1) ++shown;
    showInfo(size_t(shown) < g->counts.size() ? shown : 0);
}

// ---- the information area and selling -----------------------------------------------------

void DaiLogMainHouse::ShowThongTin(int id) {
    farmHooks().playSound(2, 0);
    showInfo(id);
}

void DaiLogMainHouse::showInfo(int id) {
    // Remembered even if the product turns out not to exist; ClickSell tests the range again and
    // then does nothing.
    idcanxuli = id;
    idxuli = demxoay;
    auto g = group(idxuli);
    if (!g) return;
    const int* n = entry(g->counts, id);
    if (!n) {
        engine().log().warn("warehouse", "no product " + std::to_string(id) + " in group " +
                                             std::to_string(idxuli) + "; nothing shown");
        return;
    }
    const int* coins = entry(g->coins, id);
    const int* exp = entry(g->exp, id);
    const std::string* name = entry(g->names, id);
    setText(mNamesp, name ? *name : std::string());
    // A product with none in stock shows greyed, as in its list.
    if (UiImage* picture = manhshow.get()) {
        const std::string* look = entry(*n > 0 ? g->inStock : g->noneLeft, id);
        // Falls back to the in-stock picture if the other array is shorter. The index fits,
        // because loadCounts gave counts the same length as inStock and the product was found in
        // counts.
        picture->sprite = look ? *look : g->inStock[size_t(id)];
        picture->color = *n > 0 ? kOpaque : noneLeftTint;
    }
    // Labels 0, 1 and 2 go before the coins, the experience and the count, and label 3 follows the
    // coins, so the order of the texts in stringReal matters.
    setText(mtxtGold, label(0) + std::to_string(coins ? *coins : 0) + label(3));
    setText(mtxtExp, label(1) + std::to_string(exp ? *exp : 0));
    setText(mtxtNb, label(2) + std::to_string(*n));
    // Decided when a product is shown, not when one is sold, so the button still answers a tap
    // after the last unit has gone.
    if (UiButton* sell = mBtSell.get()) sell->interactable = *n > 0;
    showSellLook(*n);
}

void DaiLogMainHouse::showSellLook(int count) {
    // Sold out, the button stays enabled (a tap says why nothing sells) but looks as it does
    // for a product never had: one look for "nothing to sell".
    UiButton* sell = mBtSell.get();
    UiImage* look = sell ? sell->gameObject().get<UiImage>() : nullptr;
    if (look) look->color = count < 1 && sell->interactable ? UiButton::kDisabledTint : kOpaque;
}

void DaiLogMainHouse::ClickSell() {
    farmHooks().playSound(2, 0);
    auto g = group(idxuli);
    int* n = g && idcanxuli >= 0 && size_t(idcanxuli) < g->counts.size()
                 ? &g->counts[size_t(idcanxuli)]
                 : nullptr;
    if (!n) return;
    int coins = 0, exp = 0;
    // Reached when the last unit was sold while the product was on show: the player gets message
    // 1, and the return further down skips the rewards.
    if (*n < 1) {
        khoaban = true;
        farmHooks().message(1);
    } else {
        if (const int* c = entry(g->coins, idcanxuli)) coins = *c;
        if (const int* x = entry(g->exp, idcanxuli)) exp = *x;
        *n -= 1;
        setText(mtxtNb, label(2) + std::to_string(*n));
        engine().store().setInt(g->keyPrefix + std::to_string(idcanxuli), *n);
        khoaban = false;
    }
    // True both for a refused sale and for the one that took the last unit, so the list entry
    // turns grey at once. In the second case khoaban is false and the rewards still follow.
    if (*n < 1) {
        showStock(*g, size_t(idcanxuli));
        showSellLook(*n);
    }
    if (khoaban) return;
    // The rewards fly from the sell button.
    std::optional<RewardOrigin> from;
    if (GameObject* button = btSell.get())
        if (auto r = engine().ui().screenRect(*button))
            from = RewardOrigin::screen({r->x + r->w / 2, r->y + r->h / 2});
    if (CoinAddMinus* wallet = CoinAddMinus::coincs()) wallet->addCoin(coins, from);
    // Kept last, because a level-up in here closes this window while ClickSell is still running;
    // by then the sale is stored and paid.
    if (ConTrollerExpLv* levels = ConTrollerExpLv::Instance()) levels->addExp(exp, from);
}

// Each array is checked against its own length, since the scene may fill them unevenly. Without a
// matching picture the old sprite stays and only the tint changes.
void DaiLogMainHouse::showStock(Group& g, size_t i) {
    const bool inStock = i < g.counts.size() && g.counts[i] > 0;
    GameObject* button = i < g.buttons.size() ? g.buttons[i].get() : nullptr;
    if (auto* b = button ? button->get<UiButton>() : nullptr) b->interactable = inStock;
    GameObject* picture = i < g.pictures.size() ? g.pictures[i].get() : nullptr;
    auto* img = picture ? picture->get<UiImage>() : nullptr;
    if (!img) return;
    const std::string* look = entry(inStock ? g.inStock : g.noneLeft, int(i));
    if (look) img->sprite = *look;
    img->color = inStock ? kOpaque : noneLeftTint;
}

void DaiLogMainHouse::CheckKhoaa() {
    for (int gi = 0; gi < kGroupCount; ++gi) {
        Group g = *group(gi);
        for (size_t i = 0; i < g.buttons.size(); ++i) showStock(g, i);
    }
}

// ---- the stock -----------------------------------------------------------------------------

int DaiLogMainHouse::count(int groupIndex, int id) const {
    // group() is not const because it hands out arrays for writing; here they are only read. An
    // unknown group or product counts as 0.
    auto g = const_cast<DaiLogMainHouse*>(this)->group(groupIndex);
    const int* n = g ? entry(g->counts, id) : nullptr;
    return n ? *n : 0;
}

bool DaiLogMainHouse::changeCount(int groupIndex, int id, int delta) {
    auto g = group(groupIndex);
    const int* n = g ? entry(g->counts, id) : nullptr;
    // Computed in a wider type so that a large delta cannot overflow before it is tested. An
    // unknown product gets -1 and is refused like a shortage: 3 in stock with a change of -5 gives
    // -2, and nothing is altered.
    const long long next = n ? static_cast<long long>(*n) + delta : -1;
    if (!n || next < 0 || next > std::numeric_limits<int>::max()) {
        engine().log().warn("warehouse", "change of " + std::to_string(delta) + " to product " +
                                             std::to_string(id) + " of group " +
                                             std::to_string(groupIndex) + " refused");
        return false;
    }
    // Memory and store change together, and the caller learns from the result whether they did. An
    // open window keeps showing the old count until it is redrawn.
    g->counts[size_t(id)] = int(next);
    engine().store().setInt(g->keyPrefix + std::to_string(id), int(next));
    return true;
}

}  // namespace farm
