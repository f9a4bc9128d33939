#pragma once
// The farm screen's side of the rewarded-video gift: the gift button, shown while a video is
// ready, and shown still and greyed once the day's gifts are used up, so that a press can say
// so; the question dialog (Yes plays the video, No closes it); the congratulation dialog,
// whose confirm pays the gift; and a notification line that says why no video can be had.
// The advertisement manager drives it through instance().
#include <string>

#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class UiText;

/// The gift's texts in one language.
struct GiftTexts {
    std::string question;       ///< the question dialog: "{coins}" and "{left}" (today) filled in
    std::string congratulate;   ///< the congratulation dialog
    std::string noWatchesLeft;  ///< notification: the day's gifts are used up
    std::string noVideo;        ///< notification: no video is ready
};

class ControlAdvertisement final : public Component {
public:
    /// Coins a confirmed gift adds.
    static constexpr int kRewardCoins = 300;
    /// Seconds a notification stays.
    static constexpr double kNotificationSeconds = 2;

    /// The one live gift controller, from its start-up step; null once its object is gone.
    static ControlAdvertisement* instance() { return FarmRun::find<ControlAdvertisement>(); }

    UiText* QuestionText = nullptr;
    UiText* CongratulateText = nullptr;
    UiText* NotificationText = nullptr;
    ObjectRef GiftButton;
    ObjectRef GiftBox;  ///< the button's picture, with its GiftWobble
    ObjectRef DlogQuestion;      ///< Yes → ButtonYes, No → ButtonNo
    ObjectRef DlogCongratulate;  ///< its button → ButtonConfirmReward
    ObjectRef Notification;
    bool checkNotification = false;  ///< a notification is on screen
    SequenceHandle RunNotificaton;   ///< the running notification
    GiftTexts textsEnglish, textsVietnamese;  ///< scene data

    /// Start-up: the single-instance rule (a later controller destroys its own object), the
    /// dialogs' texts in the device language, the button if a video is already ready or the
    /// day's gifts are used up, and the congratulation again if a watched video's reward was
    /// never confirmed.
    void Start() override;

    /// The button, rocking: a video is ready.
    void ShowEffectGift();
    void HideEffectGift();
    /// The button, still and greyed: today's gifts are used up.
    void ShowDayUsedUp();
    /// The gift button: the no-watches or no-video notification, else the question.
    void ButtonGift();
    /// Closes the question and plays the loaded video.
    void ButtonYes();
    void ButtonNo();
    /// A video was watched to the end: the congratulation shows.
    void ShowReward();
    /// Closes the congratulation and adds the gift's coins.
    void ButtonConfirmReward();
    /// Shows `text` on the notification line for two seconds, at once and in full even if
    /// another notification is showing.
    void RegisterNotification(const std::string& text);

private:
    void showButton(bool ready);
    /// The question with the gift's coins and the gifts left today.
    std::string question() const;
    Sequence ShowNotification();
    const GiftTexts& texts() const;

};

}  // namespace farm
