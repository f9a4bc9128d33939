#pragma once
// The game's calls into the host application's native layer, one operation per named native
// method, each with no argument of its own. The engine is the route to the host: it is asked
// for the bridge anew on every call, and without one the call is logged and answers the
// result type's default. Only ShowRewardedVideo is called by game code (the coins-short
// offer); the rest are there for screen controls.
#include <string>

namespace farm {

class Engine;

class MyAdvertisement {
public:
    MyAdvertisement() = delete;

    static void ShowRewardedVideo(Engine& engine);  ///< "showRewardedVideo"
    static void ShowFullNormal(Engine& engine);     ///< "showFullAdsNormal"
    static void ShowFullWhenExit(Engine& engine);   ///< "showFullAdsWhenExit"
    static void ShowQuangCao(Engine& engine);       ///< "showQuangCao"
    static void ShowBanner(Engine& engine);         ///< "Show"
    static void HideBanner(Engine& engine);         ///< "Hidde"
    static void RateGoogle(Engine& engine);         ///< "rateInGooglePlay"
    static void ShareFace(Engine& engine);          ///< "shareFaceBook"
    static std::string GetNameEmail(Engine& engine);  ///< "getNameEmail", the host's text
    static bool CheckConnection(Engine& engine);    ///< "IsConnection", the host's answer
    static bool isAd(Engine& engine);               ///< "isAd", the host's answer
    /// "showDialogGame", only when the game runs on Android; elsewhere nothing happens.
    static void ExitGame(Engine& engine);
};

}  // namespace farm
