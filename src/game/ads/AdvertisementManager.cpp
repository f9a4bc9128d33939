#include "game/ads/AdvertisementManager.h"

#include "game/ads/ControlAdvertisement.h"
#include "platform/device/Log.h"
#include "platform/device/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kWatchesKey = "NumberWatchDay";
constexpr const char* kDayKey = "DayNow";
constexpr const char* kPendingKey = "RewardPending";
}  // namespace

void AdvertisementManager::Awake() {
    if (!FarmRun::of(engine()).claim(*this)) {
        engine().destroy(&gameObject());
        return;
    }
    engine().keepAcrossScenes(gameObject());
    if (AdService* ads = engine().services().ads)
        rewardBasedVideo = ads->createAdvert(AdFormat::RewardedVideo, IdRewardedVideoAndroid);
    else
        engine().log().info("ads", "no advertising service: no rewarded-video gift");
    if (numberWatchDay() > 0) askForVideo();
    checkAtMidnight();
}

void AdvertisementManager::askForVideo() {
    if (!asked_) RequestRewardedVideo();
}

void AdvertisementManager::checkAtMidnight() {
    const LocalTime now = engine().clock().now();
    const int sinceMidnight = now.hour * 3600 + now.minute * 60 + now.second;
    // A second past midnight, so that the clock reads the new day.
    invoke([this] {
        numberWatchDay();
        checkAtMidnight();
    }, double(86400 - sinceMidnight + 1));
}

void AdvertisementManager::OnDestroy() { rewardBasedVideo.reset(); }

int AdvertisementManager::numberWatchDay() {
    PrefStore& store = engine().store();
    const int today = engine().clock().now().day;
    if (store.hasKey(kWatchesKey) && store.getInt(kDayKey) == today) {
        // The store's table reads a count below 0 as 0: no gifts left today.
        const int left = store.getInt(kWatchesKey);
        if (left <= MaxWatch) return left;
        engine().log().warn("ads", "stored gifts left today " + std::to_string(left) +
                                       " is above " + std::to_string(MaxWatch) +
                                       ": ignored, the day starts again");
    }
    store.setInt(kWatchesKey, MaxWatch);
    store.setInt(kDayKey, today);
    // The day changed with the game open: the new day's gifts need a video to show.
    if (MaxWatch > 0) askForVideo();
    return MaxWatch;
}

void AdvertisementManager::setNumberWatchDay(int watches) {
    engine().store().setInt(kWatchesKey, watches);
}

bool AdvertisementManager::rewardPending() const {
    return engine().store().getInt(kPendingKey) != 0;
}

void AdvertisementManager::setRewardPending(bool pending) {
    engine().store().setInt(kPendingKey, pending ? 1 : 0);
}

void AdvertisementManager::RequestRewardedVideo() {
    if (!rewardBasedVideo) return;
    asked_ = true;
    AdEvents& ev = rewardBasedVideo->events;
    ev.loaded = [this] { OnAdLoaded(); };
    ev.failedToLoad = [this](const std::string&) { OnAdFailedToLoad(); };
    ev.started = [this] { OnAdStarted(); };
    ev.closed = [this] { OnAdClosed(); };
    ev.rewarded = [this](const AdReward&) { OnAdRewarded(); };
    rewardBasedVideo->load();
}

bool AdvertisementManager::videoReady() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

void AdvertisementManager::OnAdLoaded() {
    if (ControlAdvertisement* gift = ControlAdvertisement::instance()) gift->ShowEffectGift();
}

// A failed load waits for the next closed video, the next day or the next launch: nothing is
// retried at once.
void AdvertisementManager::OnAdFailedToLoad() { asked_ = false; }

void AdvertisementManager::OnAdStarted() {}

void AdvertisementManager::OnAdRewarded() {
    setNumberWatchDay(numberWatchDay() - 1);
    setRewardPending(true);
    if (ControlAdvertisement* gift = ControlAdvertisement::instance()) gift->ShowReward();
}

void AdvertisementManager::OnAdClosed() {
    if (rewardBasedVideo) rewardBasedVideo->events = {};
    asked_ = false;
    ControlAdvertisement* gift = ControlAdvertisement::instance();
    if (gift) gift->HideEffectGift();
    if (numberWatchDay() > 0) askForVideo();
    else if (gift) gift->ShowDayUsedUp();  // a press then says the day's gifts are used up
}

}  // namespace farm
