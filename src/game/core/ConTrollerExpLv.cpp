/*
 * Turns earned experience into levels. addExp takes in the gain, and once the target is met
 * levelUp moves on one level, sets a higher target, unlocks items and opens the dialog that
 * BtXClick closes. Awake loads the stored values and collects the item looks, which Start needs to
 * draw the label, buttons and bar. The shared state is number, holding level, experience and
 * target in that order. levelUp stores the level and the target; addExp stores the experience
 * afterwards, when the surplus is known.
 */
#include "game/core/ConTrollerExpLv.h"

#include "game/core/DaiLogMainHouse.h"
#include "game/core/FarmHooks.h"
#include "game/core/MainHouse.h"
#include "game/core/Saturating.h"
#include "game/core/StoredKeys.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "platform/device/Log.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr float kDialogScale = 0.6006233f;
constexpr int kFactoryTutorialLevel = 25;

}  // namespace

void ConTrollerExpLv::Awake() {
    FarmRun::of(engine()).claim(*this);
    // levelUp builds this key again when it stores the level, so both places must name it alike or
    // the saved level is not found at the next load.
    const std::string levelKey = Text ? Text->name() : std::string("Level");
    // The store's table keeps each value in its range (a level of at least 1, a target above 0).
    const PrefStore& store = engine().store();
    number[0] = store.getInt(levelKey, 1);
    number[1] = store.getInt("expnow", 0);
    number[2] = store.getInt("exptarget", 100);
    nbGiaiDoan = store.getInt("nbGiaiDoan", 6);
    nbSocong = store.getInt("nbSocong", 150);
    // Every item index below mokhoa's length must have a look of either kind.
    if (VatPham.size() < mokhoa.size()) VatPham.resize(mokhoa.size());
    if (VatKhoa.size() < mokhoa.size()) VatKhoa.resize(mokhoa.size());
    imgvatpham.assign(mokhoa.size(), {});
    for (size_t i = 1; i < mokhoa.size(); ++i) {
        GameObject* button = mokhoa[i].get();
        GameObject* picture = button ? button->child(0) : nullptr;
        imgvatpham[i] = picture;
        // The scene's own picture is the unlocked look. It has to be read here, before Start puts
        // the locked look on the same image.
        if (auto* img = picture ? picture->get<UiImage>() : nullptr) VatPham[i] = img->sprite;
    }
    if (GameObject* overlay = objlenlv.get())
        farmHooks().addBackClosable(this, *overlay, [ref = ComponentRef<ConTrollerExpLv>(this)] {
            if (ref) ref->BtXClick();
        });
    engine().inspector().add("ConTrollerExpLv.number", [this] {
        return nlohmann::json::array({number[0], number[1], number[2]});
    });
}

void ConTrollerExpLv::Start() {
    engine().log().info("game", "level controller on " + gameObject().name());
    t0 = Text ? Text->get<UiText>() : nullptr;
    anhfix = ImgShowQua ? ImgShowQua->get<UiImage>() : nullptr;
    showLevelIn(t0);
    // Item i opens at level i + 1: at level 3, items 1 and 2 are enabled and item 3 is still
    // locked.
    for (size_t i = 1; i < mokhoa.size(); ++i) showItem(i, int(i) < number[0]);
    showBar();
}

void ConTrollerExpLv::OnDestroy() {
    farmHooks().removeBackClosable(this);
    engine().inspector().remove("ConTrollerExpLv.number");
}

void ConTrollerExpLv::showLevelIn(UiText* text) const {
    if (text) text->text = std::to_string(number[0]);
}

void ConTrollerExpLv::showItem(size_t i, bool unlocked) {
    if (auto* button = mokhoa[i] ? mokhoa[i]->get<UiButton>() : nullptr)
        button->interactable = unlocked;
    if (auto* img = imgvatpham[i] ? imgvatpham[i]->get<UiImage>() : nullptr)
        img->sprite = unlocked ? VatPham[i] : VatKhoa[i];
}

void ConTrollerExpLv::showBar() {
    if (thanhLoadLv) thanhLoadLv->fillAmount = float(number[1]) / float(number[2]);
}

void ConTrollerExpLv::addExp(int expAdd, std::optional<RewardOrigin> from) {
    if (RewardFloaters* floaters = RewardFloaters::Instance(); floaters && from)
        floaters->fly(RewardFloaters::Counter::Experience, expAdd, *from);
    // A sum past the int limit stays at the limit; wrapped to a negative number it would fail the
    // test below and lose the level.
    number[1] = saturatingAdd(number[1], expAdd);
    if (number[1] >= number[2]) {
        // At the last level the bar stays full.
        if (number[0] < kLastLevel) levelUp();
        else number[1] = number[2];
    }
    showBar();
    engine().store().setInt("expnow", number[1]);
}

void ConTrollerExpLv::levelUp() {
    // The old target must come off before a new one is set further down: 120 experience against a
    // target of 100 leaves 20.
    number[1] -= number[2];
    number[0] += 1;
    const int L = number[0];
    // Reaching level L unlocks item L - 1, so with 5 entries in mokhoa level 5 still presents item
    // 4 and level 6 has nothing to present.
    if (size_t(L) > mokhoa.size()) {
        showLevelIn(ShowLvKoQua.get());
        if (coqua) coqua->setActive(false);
        if (dailogkoqua) dailogkoqua->setActive(true);
    } else {
        showLevelIn(ShowLvQua.get());
        if (anhfix) anhfix->sprite = VatPham[size_t(L - 1)];
        for (size_t i = 1; i < size_t(L); ++i) showItem(i, true);
    }
    showLevelIn(t0);
    engine().store().setInt(Text ? Text->name() : std::string("Level"), L);
    // The step grows before it is added to the target, so level 6 already gets the larger one: 700
    // + (150 + 200) = 1050.
    if (L == nbGiaiDoan) {
        nbGiaiDoan = L + 5;
        engine().store().setInt("nbGiaiDoan", nbGiaiDoan);
        nbSocong = saturatingAdd(nbSocong, 200);
        engine().store().setInt("nbSocong", nbSocong);
    }
    number[2] = saturatingAdd(number[2], nbSocong);
    engine().store().setInt("exptarget", number[2]);

    FarmHooks& hooks = farmHooks();
    hooks.cameraTouch(false);
    if (effect) {
        const Vec3 cam = mayanh ? mayanh->position() : Vec3{};
        engine().instantiate(effect, {cam.x, cam.y + 2.16f, 0}, {90, 0, 0});
    }
    hooks.playSound(2, 5);
    if (objlenlv) objlenlv->setActive(true);
    Until::checkShowPanel = true;
    if (GameObject* dialog = Dailog.get())
        engine().tweens().add(*dialog, TweenManager::Property::LocalScale,
                              {kDialogScale, kDialogScale, 0}, 1.0, Ease::OutBounce,
                              engine().scheduler().now());
    hooks.renewVideoOffer();
    if (MainHouse* house = MainHouse::Instance()) house->checkLv();
    if (DaiLogMainHouse* warehouse = DaiLogMainHouse::Instance()) warehouse->BtX();
    // A test for equality is enough, because a level-up adds exactly one and so cannot jump over
    // this level.
    if (L == kFactoryTutorialLevel && TutorialSteps::flag(6) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->HdMuaNhaMay();
    hooks.showFullAdvert();
}

void ConTrollerExpLv::BtXClick() {
    farmHooks().playSound(2, 0);
    farmHooks().cameraTouch(true);
    if (Dailog) Dailog->setLocalScale({0, 0, 0});
    if (objlenlv) objlenlv->setActive(false);
    Until::checkShowPanel = false;
}

}  // namespace farm
