/*
 * Answers named host calls on the desktop. The public entry points go through invoke(), which
 * checks the name and the wanted kind against the table in returnsOf(), and then run() compares
 * the name again to pick the action. The table and the branches of run() must therefore be changed
 * together. Two adverts start loading in the constructor and load again when they close, so a call
 * to show one uses what is already there.
 */
#include "platform/ads/DesktopHostBridge.h"

#include <array>

#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/scene/Engine.h"

namespace farm {

DesktopHostBridge::DesktopHostBridge(Engine& engine, AdService& ads, HostAdUnits units)
    : engine_(engine),
      rewarded_(ads.createAdvert(AdFormat::RewardedVideo, std::move(units.rewardedVideo))),
      fullScreen_(ads.createAdvert(AdFormat::FullScreen, std::move(units.fullScreen))) {
    keepLoaded(*rewarded_);
    keepLoaded(*fullScreen_);
}

DesktopHostBridge::~DesktopHostBridge() = default;

// Names match exactly, case included. An unknown name gives nullopt, which is distinct from
// Returns::Nothing, a known method without a value.
std::optional<DesktopHostBridge::Returns> DesktopHostBridge::returnsOf(std::string_view method) {
    struct Method {
        std::string_view name;
        Returns returns;
    };
    // Every method the host application offers the game.
    static constexpr std::array<Method, 12> kMethods{{
        {"showRewardedVideo", Returns::Nothing}, {"showFullAdsNormal", Returns::Nothing},
        {"showFullAdsWhenExit", Returns::Nothing}, {"showQuangCao", Returns::Nothing},
        {"Show", Returns::Nothing}, {"Hidde", Returns::Nothing},
        {"rateInGooglePlay", Returns::Nothing}, {"shareFaceBook", Returns::Nothing},
        {"showDialogGame", Returns::Nothing}, {"getNameEmail", Returns::Text},
        {"IsConnection", Returns::Bool}, {"isAd", Returns::Bool},
    }};
    for (const Method& m : kMethods)
        if (m.name == method) return m.returns;
    return std::nullopt;
}

void DesktopHostBridge::keepLoaded(Advert& advert) {
    // The handlers are set before load() so that they are in place for its outcome. Capturing the
    // advert by reference works because the bridge's unique_ptr keeps it at one address.
    advert.events.closed = [&advert] { advert.load(); };
    // A failure is logged without a retry, which would repeat for as long as loading failed.
    // showAdvert() asks again instead.
    advert.events.failedToLoad = [this](const std::string& message) {
        engine_.log().info("host", "advert failed to load: " + message);
    };
    advert.load();
}

void DesktopHostBridge::call(std::string_view method) { invoke(method, Returns::Nothing); }

std::string DesktopHostBridge::callText(std::string_view method) {
    auto answer = invoke(method, Returns::Text);
    // An unknown or mistyped method gives the same empty string as a method with no text, so only
    // the log tells them apart.
    return answer ? answer->text : std::string();
}

bool DesktopHostBridge::callBool(std::string_view method) {
    auto answer = invoke(method, Returns::Bool);
    return answer && answer->flag;
}

// Example: callText("isAd") wants Text, the table says Bool, so a warning is logged and nothing
// runs. call("isAd") passes the check, and its flag is dropped.
std::optional<DesktopHostBridge::Answer> DesktopHostBridge::invoke(std::string_view method,
                                                                   Returns wanted) {
    auto returns = returnsOf(method);
    if (!returns) {
        engine_.log().warn("host", "no native method \"" + std::string(method) + "\"");
        return std::nullopt;
    }
    // A void call may ignore any result; a typed one must match, as a native signature must.
    if (wanted != Returns::Nothing && *returns != wanted) {
        engine_.log().warn("host", "native method \"" + std::string(method) +
                                       "\" does not return a " +
                                       (wanted == Returns::Text ? "text" : "bool"));
        return std::nullopt;
    }
    return run(method);
}

// Branches that only log leave the answer at its defaults, an empty text and false.
DesktopHostBridge::Answer DesktopHostBridge::run(std::string_view method) {
    Answer a;
    if (method == "showRewardedVideo") {
        showAdvert(method, *rewarded_);
    } else if (method == "showFullAdsNormal" || method == "showFullAdsWhenExit" ||
               method == "showQuangCao") {
        showAdvert(method, *fullScreen_);
    } else if (method == "IsConnection") {
        a.flag = engine_.network().reachable();
    } else if (method == "isAd") {
        // True when either advert is ready, so a particular show method may still find its own
        // missing.
        a.flag = rewarded_->isLoaded() || fullScreen_->isLoaded();
    } else if (method == "getNameEmail") {
        note(method, "no signed-in account on the desktop");
    } else if (method == "Show" || method == "Hidde") {
        note(method, "no banner slot on the desktop");
    } else if (method == "rateInGooglePlay") {
        note(method, "no store page on the desktop");
    } else if (method == "shareFaceBook") {
        note(method, "no sharing on the desktop");
    } else if (method == "showDialogGame") {
        note(method, "the exit dialog belongs to Android");
    }
    return a;
}

// A refused show also starts a load, so a later request can succeed after an earlier load failed.
void DesktopHostBridge::showAdvert(std::string_view method, Advert& advert) {
    if (advert.show()) return;
    note(method, "no advert ready");
    advert.load();  // ignored while one is already loading
}

void DesktopHostBridge::note(std::string_view method, std::string_view what) {
    engine_.log().info("host", std::string(method) + ": " + std::string(what));
}

}  // namespace farm
