#pragma once
// The advertising service as the game sees it: adverts of two formats that load, report
// whether they are ready, show, and tell their owner what happened through events.
//
// Events are always raised on the main thread from the engine's scheduler, never from
// inside the call that caused them: an owner may destroy the advert in any handler.
#include <functional>
#include <memory>
#include <string>

namespace farm {

enum class AdFormat {
    FullScreen,     ///< an interstitial shown between screens
    RewardedVideo,  ///< a video that pays a reward when watched to the end
};

struct AdReward {
    std::string type;
    int amount = 0;
};

/// Handlers an owner sets on its advert; empty ones are skipped. Assigning a fresh AdEvents
/// unsubscribes every handler at once.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> started;  ///< rewarded videos: playback began
    std::function<void(const AdReward&)> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;  ///< the player followed the advert out
};

/// One advert. It is shown at most once: after it closes, load it again (or make a new one)
/// for the next showing.
class Advert {
public:
    virtual ~Advert() = default;
    virtual AdFormat format() const = 0;
    /// Starts loading; `loaded` or `failedToLoad` follows. Ignored while loading or showing.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    /// Shows a loaded advert; `opened` follows, and `closed` when the player dismisses it.
    /// Returns false, and raises nothing, when no advert is loaded.
    virtual bool show() = 0;

    AdEvents events;
};

class AdService {
public:
    virtual ~AdService() = default;
    /// Prepares the service; `done` (may be empty) runs once it is ready.
    virtual void initialize(std::function<void()> done) = 0;
    /// A new advert for an ad unit; nothing loads until load().
    virtual std::unique_ptr<Advert> createAdvert(AdFormat format, std::string adUnitId) = 0;
};

}  // namespace farm
