#pragma once
// Keeps a rewarded video loaded for the farm's gift and counts the gifts left today. One
// manager lives for the whole run, across scene loads; a later one (a reloaded scene) removes
// itself at once and changes nothing. The gifts of a day are counted by day of month: the
// first read of the count on another day of month starts it again at MaxWatch.
//
// A video watched to the end uses a watch and leaves a reward pending until the gift
// controller's congratulation is confirmed; both are stored together, so a game closed in
// between shows the congratulation again at the next launch.
#include <memory>
#include <string>

#include "game/core/FarmRun.h"
#include "platform/ads/AdService.h"
#include "platform/scene/Component.h"

namespace farm {

class AdvertisementManager final : public Component {
public:
    /// The one live manager; null before the first and once its object is destroyed.
    static AdvertisementManager* instance() { return FarmRun::find<AdvertisementManager>(); }

    /// Ad unit of the rewarded video, in the service's form (account/unit); a setting.
    std::string IdRewardedVideoAndroid = "desktop/rewarded";
    /// The service's rewarded video, taken at creation; none without a service.
    std::unique_ptr<Advert> rewardBasedVideo;
    /// Gifts allowed per day; scene data.
    int MaxWatch = 4;

    /// Creation: the single-instance rule, kept across scene loads (its object must be a
    /// root), then the first request while watches remain, and a read of the count at each
    /// midnight so that a new day's gifts come while the game stays open. The gift
    /// controller may not exist yet; its handlers skip it until it does.
    void Awake() override;
    void OnDestroy() override;

    /// The watches left today. Reading performs the daily reset: a count stored on another
    /// day of month (or above MaxWatch) becomes MaxWatch, stored with today's day, and a
    /// video is asked for unless one is on its way; a count below 0 is none.
    int numberWatchDay();
    void setNumberWatchDay(int watches);

    /// A watched video's reward is waiting for the congratulation's confirm.
    bool rewardPending() const;
    void setRewardPending(bool pending);

    /// Loads a rewarded video and subscribes the five handlers.
    void RequestRewardedVideo();
    /// The video is ready: the gift button shows.
    bool videoReady() const;

    void OnAdLoaded();
    void OnAdFailedToLoad();
    void OnAdStarted();
    void OnAdRewarded();
    /// Unsubscribes, hides the gift button and requests the next video while watches remain;
    /// with none left the button stays, greyed, to say so when pressed.
    void OnAdClosed();

private:
    /// Asks for a video unless one is loading or loaded.
    void askForVideo();
    /// Reads the count just after the next local midnight, and again at each one after.
    void checkAtMidnight();

    bool asked_ = false;  // a video is loading or loaded: asked for, not yet closed or failed
};

}  // namespace farm
