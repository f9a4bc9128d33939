#pragma once
// The host application on the desktop. Adverts go through the advertising service: the host
// keeps one rewarded video and one full-screen advert of its own loaded, as a phone's native
// layer does, and loads the next after each one closes. "IsConnection" asks the network,
// "isAd" whether an advert of the host is ready. The rest have nothing to reach on a desktop
// (no store page, no sharing, no account, no banner slot, no system exit dialog) and are
// logged.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/ads/HostBridge.h"

namespace farm {

class Engine;

struct HostAdUnits {
    std::string rewardedVideo = "desktop/host-rewarded";
    std::string fullScreen = "desktop/host-fullscreen";
};

class DesktopHostBridge final : public HostBridge {
public:
    /// Starts loading the host's adverts. The engine must outlive the bridge.
    DesktopHostBridge(Engine& engine, AdService& ads, HostAdUnits units = {});
    ~DesktopHostBridge() override;
    DesktopHostBridge(const DesktopHostBridge&) = delete;
    DesktopHostBridge& operator=(const DesktopHostBridge&) = delete;

    void call(std::string_view method) override;
    std::string callText(std::string_view method) override;
    bool callBool(std::string_view method) override;

private:
    enum class Returns { Nothing, Text, Bool };
    struct Answer {
        std::string text;
        bool flag = false;
    };
    static std::optional<Returns> returnsOf(std::string_view method);
    /// Runs `method` if the host knows it and it returns `wanted` (any, for Nothing).
    std::optional<Answer> invoke(std::string_view method, Returns wanted);
    Answer run(std::string_view method);
    void showAdvert(std::string_view method, Advert& advert);
    void keepLoaded(Advert& advert);
    void note(std::string_view method, std::string_view what);

    Engine& engine_;
    std::unique_ptr<Advert> rewarded_;
    std::unique_ptr<Advert> fullScreen_;
};

}  // namespace farm
