#pragma once
// The desktop stand-in's advert on screen: a cover over the whole screen and every other
// canvas, a title, a countdown and a close button; a full-screen advert also has a "visit"
// control. It takes all input while it shows (Canvas::capturesInput). It is a root kept across
// scene loads, so an advert shown just before a scene change stays up until closed.
//
// Objects, for scripts: "AdOverlay" (root), "AdOverlay.title" and "AdOverlay.countdown"
// (texts), "AdOverlay.close" and, on a full-screen advert, "AdOverlay.visit" (buttons).
#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/scene/Component.h"

namespace farm {

class UiText;

/// What a rewarded video's stand-in says. The player asked for it to earn something, so it
/// names what is coming, never an advertiser; the game gives the words in its own language.
struct RewardedCaptions {
    std::string title = "Your reward is on its way";
    std::string countdown = "Ready in {} s";  ///< "{}" stands for the seconds left
    std::string earned = "Your reward is ready";
    std::string close = "Close";
};

class AdOverlay final : public Component {
public:
    struct Callbacks {
        std::function<void()> countdownDone;  ///< the advert ran its full time
        std::function<void()> close;          ///< the close button
        std::function<void()> visit;          ///< the advert's body was followed
    };

    /// Builds the overlay on `engine`. A full-screen advert can be closed once its countdown
    /// ends; a rewarded video at any time, paying only when the countdown has ended.
    static AdOverlay& open(Engine& engine, AdFormat format, int seconds,
                           const RewardedCaptions& captions, Callbacks callbacks);

    AdOverlay(AdFormat format, int seconds, RewardedCaptions captions, Callbacks callbacks);

    /// Shown: every control exists; starts the countdown.
    void OnEnable() override;

    /// Its advert is gone: no callback runs any more.
    void detach() { callbacks_ = {}; }
    bool countdownEnded() const { return ended_; }

private:
    Sequence countdown();
    void setCountdownText(int secondsLeft);

    AdFormat format_;
    int seconds_;
    RewardedCaptions captions_;
    Callbacks callbacks_;
    bool ended_ = false;
    UiText* countdownText_ = nullptr;
    ObjectRef closeButton_;
};

}  // namespace farm
