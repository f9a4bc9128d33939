#include "game/ads/ControlAdvertisement.h"

#include "game/ads/AdvertisementManager.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/Until.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

void ControlAdvertisement::Start() {
    if (instance_) {
        engine().destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (QuestionText) QuestionText->text = texts().question;
    if (CongratulateText) CongratulateText->text = texts().congratulate;
    // The manager outlives scenes: its video may have loaded before this farm was built.
    AdvertisementManager* manager = AdvertisementManager::instance();
    if (manager && manager->videoReady()) ShowEffectGift();
    if (manager && manager->rewardPending()) ShowReward();
}

const GiftTexts& ControlAdvertisement::texts() const {
    return engine().services().language == "Vietnamese" ? textsVietnamese : textsEnglish;
}

void ControlAdvertisement::ShowEffectGift() { GiftButton.setActive(true); }

void ControlAdvertisement::HideEffectGift() { GiftButton.setActive(false); }

void ControlAdvertisement::ButtonGift() {
    AdvertisementManager* manager = AdvertisementManager::instance();
    if (manager && manager->numberWatchDay() <= 0) {
        RegisterNotification(texts().noWatchesLeft);
        return;
    }
    if (!manager || !manager->videoReady()) {
        RegisterNotification(texts().noVideo);
        return;
    }
    DlogQuestion.setActive(true);
    Until::checkShowPanel = true;
}

void ControlAdvertisement::ButtonYes() {
    Until::checkShowPanel = false;
    DlogQuestion.setActive(false);
    HideEffectGift();
    if (AdvertisementManager* manager = AdvertisementManager::instance();
        manager && manager->rewardBasedVideo)
        manager->rewardBasedVideo->show();
}

void ControlAdvertisement::ButtonNo() {
    DlogQuestion.setActive(false);
    Until::checkShowPanel = false;
}

void ControlAdvertisement::ShowReward() {
    DlogCongratulate.setActive(true);
    Until::checkShowPanel = true;
}

void ControlAdvertisement::ButtonConfirmReward() {
    Until::checkShowPanel = false;
    DlogCongratulate.setActive(false);
    // Paid once: the reward stops pending in the same frame as the coins are stored.
    AdvertisementManager* manager = AdvertisementManager::instance();
    CoinAddMinus* coins = CoinAddMinus::coincs();
    if (!manager || !manager->rewardPending() || !coins) return;
    manager->setRewardPending(false);
    coins->addCoin(kRewardCoins);
}

void ControlAdvertisement::RegisterNotification(const std::string& text) {
    if (NotificationText) NotificationText->text = text;
    if (checkNotification) {
        stopSequence(RunNotificaton);
        checkNotification = false;
        Notification.setActive(false);
    }
    RunNotificaton = startSequence(ShowNotification());
}

Sequence ControlAdvertisement::ShowNotification() {
    checkNotification = true;
    Notification.setActive(true);
    co_await wait(kNotificationSeconds);
    checkNotification = false;
    Notification.setActive(false);
}

}  // namespace farm
