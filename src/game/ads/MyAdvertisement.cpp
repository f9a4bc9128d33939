/*
 * Forwards each operation, under its fixed native name, to the host application's bridge.
 * Operations without a result go through call(), while those with an answer get the bridge from
 * host() and question it themselves; either way a missing bridge is logged as a warning.
 */
#include "game/ads/MyAdvertisement.h"

#include "platform/ads/HostBridge.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

HostBridge* host(Engine& engine, const char* method) {
    HostBridge* h = engine.services().host;
    if (!h)
        engine.log().warn("ads", std::string("no host application: \"") + method +
                                     "\" was not called");
    return h;
}

void call(Engine& engine, const char* method) {
    if (HostBridge* h = host(engine, method)) h->call(method);
}

}  // namespace

void MyAdvertisement::ShowRewardedVideo(Engine& e) { call(e, "showRewardedVideo"); }
void MyAdvertisement::ShowFullNormal(Engine& e) { call(e, "showFullAdsNormal"); }
void MyAdvertisement::ShowFullWhenExit(Engine& e) { call(e, "showFullAdsWhenExit"); }
void MyAdvertisement::ShowQuangCao(Engine& e) { call(e, "showQuangCao"); }
void MyAdvertisement::ShowBanner(Engine& e) { call(e, "Show"); }
void MyAdvertisement::HideBanner(Engine& e) { call(e, "Hidde"); }
void MyAdvertisement::RateGoogle(Engine& e) { call(e, "rateInGooglePlay"); }
void MyAdvertisement::ShareFace(Engine& e) { call(e, "shareFaceBook"); }

std::string MyAdvertisement::GetNameEmail(Engine& e) {
    // The name is given twice: host() uses it for the warning, callText() sends it to the bridge.
    // Change both together.
    HostBridge* h = host(e, "getNameEmail");
    return h ? h->callText("getNameEmail") : std::string();
}

bool MyAdvertisement::CheckConnection(Engine& e) {
    HostBridge* h = host(e, "IsConnection");
    // The short circuit answers false without touching a null bridge.
    return h && h->callBool("IsConnection");
}

bool MyAdvertisement::isAd(Engine& e) {
    HostBridge* h = host(e, "isAd");
    return h && h->callBool("isAd");
}

void MyAdvertisement::ExitGame(Engine& e) {
    // Checked before the bridge is fetched, so other platforms do not even log the missing-host
    // warning.
    if (e.services().platform == "Android") call(e, "showDialogGame");
}

}  // namespace farm
