#pragma once
// The advertising service on the desktop: it behaves like a real one so every advert flow can
// be played and tested. An advert loads after a short delay when the network is reachable at
// that moment and fails to load otherwise; a shown advert covers the screen (AdOverlay) with
// a countdown and a close button. Every event comes from the engine's scheduler.
//
// A desktop or a page has no advert network, so by default only the rewarded videos that the
// player asks for load; full-screen adverts fail to load, and every flow goes on as it does
// without one, unless the stand-in's are asked for (FullScreenAdverts::StandIn).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdService.h"

namespace farm {

class Engine;

/// How the stand-in's rewarded videos go, so that scripts and tests can reach every path.
enum class RewardedVideoPlay {
    Normal,      ///< load when the network is reachable; pay once watched to the end
    FailToLoad,  ///< every load fails, as when no advert is available
    CloseEarly,  ///< load, then close by themselves halfway through, unpaid
};

/// The setting's names on the command line: "load", "fail", "close-early"; nothing for others.
std::optional<RewardedVideoPlay> rewardedVideoPlayNamed(std::string_view name);

/// Whether the stand-in plays full-screen adverts, which nobody asks for.
enum class FullScreenAdverts {
    None,     ///< every load fails: there is no advert network here
    StandIn,  ///< the stand-in's, like a real network's, so their flows can be played
};

/// The setting's names on the command line: "none", "stand-in"; nothing for others.
std::optional<FullScreenAdverts> fullScreenAdvertsNamed(std::string_view name);

struct DesktopAdSettings {
    /// Game seconds from load() to `loaded` or `failedToLoad`.
    double loadSeconds = 1.5;
    /// Seconds a full-screen advert runs before its close button appears.
    int fullScreenSeconds = 5;
    /// Seconds a rewarded video must run to pay; it can be closed earlier, unpaid.
    int rewardedSeconds = 10;
    /// What a rewarded video pays (the game decides what it grants for it).
    AdReward reward{"coins", 1};
    RewardedVideoPlay rewardedPlay = RewardedVideoPlay::Normal;
    FullScreenAdverts fullScreen = FullScreenAdverts::None;
    /// What a rewarded video's overlay says in the language the game uses as it shows (it
    /// may change during a run); empty: the plain English defaults.
    std::function<RewardedCaptions(std::string_view language)> rewardedCaptions;
};

class DesktopAdService final : public AdService {
public:
    /// The adverts it makes use `engine` (scheduler, network, screen) for their whole life,
    /// so they must be gone before the engine is; the service itself may go earlier.
    explicit DesktopAdService(Engine& engine, DesktopAdSettings settings = {});
    ~DesktopAdService() override;
    DesktopAdService(const DesktopAdService&) = delete;
    DesktopAdService& operator=(const DesktopAdService&) = delete;

    void initialize(std::function<void()> done) override;
    std::unique_ptr<Advert> createAdvert(AdFormat format, std::string adUnitId) override;

private:
    Engine& engine_;
    DesktopAdSettings settings_;
};

}  // namespace farm
