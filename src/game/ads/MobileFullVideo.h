#pragma once
// Keeps one full-screen advert loaded and shows it on request: after the loading screen, at
// every level-up and when the player confirms quitting. Created in the first scene, it lives
// for the whole run. A failed load is not retried until an advert closes, so after a failure
// no full-screen advert shows for the rest of the run.
#include <memory>
#include <string>

#include "game/core/FarmRun.h"
#include "game/core/FarmHooks.h"
#include "platform/ads/AdService.h"
#include "platform/scene/Component.h"

namespace farm {

class MobileFullVideo final : public Component, public FullAdverts {
public:
    /// The live wrapper, set when one is created; null once its object is destroyed.
    static MobileFullVideo* instance() { return FarmRun::find<MobileFullVideo>(); }

    /// The current full-screen advert of the service, or none.
    std::unique_ptr<Advert> interstitial;
    /// Ad unit of every request, in the service's own form.
    std::string adUnitIdAndroid = "desktop/fullscreen";
    /// The other mobile platform's unit; no request uses it.
    std::string adUnitIdIos;

    /// Creation: takes instance, survives scene loads (its object must be a root), starts the
    /// service and requests the first advert. Provides the farm core's FullAdverts.
    void Awake() override;
    void OnDestroy() override;

    /// Shows the current advert if it is loaded; otherwise nothing. Failures are swallowed.
    void ShowFullNormal() override;
    /// Replaces the current advert with a new one for adUnitIdAndroid and loads it.
    void RequestInterstitial();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

private:
    void note(const std::string& line);
};

}  // namespace farm
