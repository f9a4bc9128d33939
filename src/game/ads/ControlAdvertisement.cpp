/*
 * Turns the state of the advertisement manager into what the player sees, and the player's presses
 * into a video or coins. A press opens the question, Yes plays the video, the manager's reward
 * handler opens the congratulation, and its confirm pays. Opening a dialog sets the shared
 * Until::checkShowPanel and each button that closes one clears it, so the two must change
 * together. The count and the pending reward live in the manager's store; this class keeps only
 * the state of the notification.
 */
#include "game/ads/ControlAdvertisement.h"

#include "game/ads/AdvertisementManager.h"
#include "game/ads/GiftWobble.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/Until.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

// Replaces the first occurrence only and leaves a text without the field as it is, so a
// translation may omit a placeholder.
void fill(std::string& text, std::string_view field, int value) {
    if (const size_t at = text.find(field); at != std::string::npos)
        text.replace(at, field.size(), std::to_string(value));
}

}  // namespace

void ControlAdvertisement::Start() {
    if (!FarmRun::of(engine()).claim(*this)) {
        engine().destroy(&gameObject());
        return;
    }
    if (QuestionText) QuestionText->text = question();
    if (CongratulateText) CongratulateText->text = texts().congratulate;
    // The manager outlives scenes: its video may have loaded before this farm was built.
    AdvertisementManager* manager = AdvertisementManager::instance();
    if (manager && manager->videoReady()) ShowEffectGift();
    // Comes after the ready check so that the grey look wins if a video is loaded but no gift is
    // left.
    if (manager && manager->numberWatchDay() <= 0) ShowDayUsedUp();
    if (manager && manager->rewardPending()) ShowReward();
}

// Every language name but "Vietnamese" gets the English texts, French for example.
const GiftTexts& ControlAdvertisement::texts() const {
    return engine().services().language == "Vietnamese" ? textsVietnamese : textsEnglish;
}

// Reading the count can itself start a new day, so a question built after midnight shows the full
// number again. Without a manager it shows 0.
std::string ControlAdvertisement::question() const {
    std::string q = texts().question;
    fill(q, "{coins}", kRewardCoins);
    AdvertisementManager* manager = AdvertisementManager::instance();
    fill(q, "{left}", manager ? manager->numberWatchDay() : 0);
    return q;
}

void ControlAdvertisement::ShowEffectGift() { showButton(true); }

void ControlAdvertisement::ShowDayUsedUp() { showButton(false); }

void ControlAdvertisement::showButton(bool ready) {
    GiftButton.setActive(true);
    // Used up, the box stands still in grey and its glow goes out.
    if (GameObject* button = GiftButton.get())
        if (auto* glow = button->get<UiImage>()) glow->color.a = ready ? 1 : 0;
    if (GameObject* box = GiftBox.get()) {
        if (auto* wobble = box->get<GiftWobble>()) wobble->setEnabled(ready);
        // The wobble may stop in mid-swing, so the box is set upright here.
        if (!ready) box->setLocalRotation({0, 0, 0});
        if (auto* picture = box->get<UiImage>())
            picture->color = ready ? Color{} : Color::rgba8(0xb0, 0xb0, 0xb0, 0xd0);
    }
}

void ControlAdvertisement::HideEffectGift() { GiftButton.setActive(false); }

void ControlAdvertisement::ButtonGift() {
    AdvertisementManager* manager = AdvertisementManager::instance();
    // The used-up day is tested first: no video is requested then, and the second check would
    // wrongly blame the connection.
    if (manager && manager->numberWatchDay() <= 0) {
        RegisterNotification(texts().noWatchesLeft);
        return;
    }
    if (!manager || !manager->videoReady()) {
        RegisterNotification(texts().noVideo);
        return;
    }
    // The count may have changed since the start (a gift watched, a new day).
    if (QuestionText) QuestionText->text = question();
    DlogQuestion.setActive(true);
    Until::checkShowPanel = true;
}

void ControlAdvertisement::ButtonYes() {
    Until::checkShowPanel = false;
    DlogQuestion.setActive(false);
    // The button stays away until the manager reports the next loaded video or a used-up day.
    HideEffectGift();
    if (AdvertisementManager* manager = AdvertisementManager::instance();
        manager && manager->rewardBasedVideo)
        manager->rewardBasedVideo->show();
}

void ControlAdvertisement::ButtonNo() {
    DlogQuestion.setActive(false);
    Until::checkShowPanel = false;
}

// Also called from Start for a reward left pending by an earlier run, so it must not change the
// count or the flag.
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
    // Without a coin counter this returns before the flag is cleared, so the reward stays pending
    // and is offered again at the next start.
    if (!manager || !manager->rewardPending() || !coins) return;
    manager->setRewardPending(false);
    coins->addCoin(kRewardCoins);
}

void ControlAdvertisement::RegisterNotification(const std::string& text) {
    if (NotificationText) NotificationText->text = text;
    // The old sequence must stop first, or its end would hide the new text: one begun 1.5 seconds
    // ago would cut it off after 0.5. A stopped sequence never reaches its own clean-up, so that
    // is done here.
    if (checkNotification) {
        stopSequence(RunNotificaton);
        checkNotification = false;
        Notification.setActive(false);
    }
    RunNotificaton = startSequence(ShowNotification());
}

// The flag is true for as long as this waits, which tells RegisterNotification that there is a
// sequence to stop.
Sequence ControlAdvertisement::ShowNotification() {
    checkNotification = true;
    Notification.setActive(true);
    co_await wait(kNotificationSeconds);
    checkNotification = false;
    Notification.setActive(false);
}

}  // namespace farm
