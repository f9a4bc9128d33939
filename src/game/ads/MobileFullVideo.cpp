/*
 * Holds one full-screen advert at a time and lets the service's events drive it. Creation requests
 * the first advert, a show uses it if it has loaded, and its closing requests the replacement; the
 * other events are only logged.
 */
#include "game/ads/MobileFullVideo.h"

#include <exception>

#include "game/core/FarmHooks.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace farm {

void MobileFullVideo::Awake() {
    FarmRun::of(engine()).claim(*this);
    engine().keepAcrossScenes(gameObject());
    FarmRun::of(engine()).hooks.adverts = this;
    // The service is initialised before the first request. Without a service, the request below
    // just logs a note.
    if (AdService* ads = engine().services().ads) ads->initialize({});
    RequestInterstitial();
}

void MobileFullVideo::OnDestroy() {
    // The advert's handlers capture this component, so the advert is released while the component
    // still exists.
    interstitial.reset();
    // If another wrapper holds the claim by now, the hook is left alone.
    if (instance() != this) return;
    FarmHooks::forget(farmHooks().adverts, static_cast<FullAdverts*>(this));
}

void MobileFullVideo::ShowFullNormal() {
    // The service's errors never reach the caller: a level-up or a quit goes on without it.
    try {
        if (interstitial && interstitial->isLoaded()) interstitial->show();
    } catch (const std::exception& e) {
        engine().log().warn("ads", std::string("full-screen advert failed to show: ") + e.what());
    }
}

void MobileFullVideo::RequestInterstitial() {
    try {
        // Dropping the old advert first means that a missing service or a failed creation leaves
        // null here, which ShowFullNormal treats as nothing to show.
        interstitial.reset();
        AdService* ads = engine().services().ads;
        if (!ads) {
            note("no advertising service: no full-screen advert");
            return;
        }
        interstitial = ads->createAdvert(AdFormat::FullScreen, adUnitIdAndroid);
        AdEvents& ev = interstitial->events;
        // The handlers are attached before load(), so a result reported during that call still
        // reaches them.
        ev.loaded = [this] { HandleOnAdLoaded(); };
        ev.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
        ev.opened = [this] { HandleOnAdOpened(); };
        ev.closed = [this] { HandleOnAdClosed(); };
        ev.leavingApplication = [this] { HandleOnAdLeavingApplication(); };
        interstitial->load();
    } catch (const std::exception& e) {
        engine().log().warn("ads", std::string("full-screen advert request failed: ") + e.what());
    }
}

void MobileFullVideo::HandleOnAdLoaded() { note("HandleAdLoaded event received"); }

void MobileFullVideo::HandleOnAdFailedToLoad(const std::string& message) {
    note("HandleFailedToReceiveAd event received with message: " + message);
}

void MobileFullVideo::HandleOnAdOpened() { note("HandleAdOpened event received"); }

void MobileFullVideo::HandleOnAdClosed() {
    note("HandleAdClosed event received");
    RequestInterstitial();
}

void MobileFullVideo::HandleOnAdLeavingApplication() {
    note("HandleAdLeavingApplication event received");
}

void MobileFullVideo::note(const std::string& line) { engine().log().info("ads", line); }

}  // namespace farm
