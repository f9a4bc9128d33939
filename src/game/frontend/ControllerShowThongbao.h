#pragma once
// The farm scene's message controller. A refusal for want of coins (message 0) or of goods
// (message 1) shows its text in an animated box for 1.1 seconds; while it shows, further
// messages are dropped. A coins-short message also offers, once per level, a rewarded video
// for 100 coins (the prompt dailog), or, without network, hints at switching it on.
#include <string>
#include <vector>

#include "game/core/FarmHooks.h"
#include "game/core/FarmRun.h"
#include "game/core/Singleton.h"

namespace farm {

class PopInAnimation;
class UiText;

class ControllerShowThongbao final : public Singleton<ControllerShowThongbao>, public Messages {
public:
    /// True once the video offer was accepted; while true a coins-short message shows only its
    /// text. Cleared at every level-up and at launch; never stored.
    static inline RunFlag<&RunFlags::checkdoiqua> checkdoiqua;

    PopInAnimation* itAni = nullptr;          ///< the box's show animation, on this object
    std::vector<std::string> txtshow;         ///< messages in English, by id
    std::vector<std::string> textShowTiengViet;  ///< the same in Vietnamese
    UiText* txt = nullptr;                    ///< the box's text
    bool clock = false;                       ///< a message is on screen
    ObjectRef btbach;    ///< the placing mode's back button
    ObjectRef dailog;    ///< the video offer, Yes → ClickYes, No → ClickNo
    ObjectRef hdBatMang; ///< hint: switch the network on
    ObjectRef mangyeu;   ///< short notice after Yes

    /// Creation: takes Instance and provides the farm core's Messages.
    void Awake() override;
    /// Start-up: takes itAni from its own object.
    void Start() override;
    void OnDestroy() override;

    /// Shows message `id` (0 coins short, 1 nothing left to sell); see the class comment.
    void ShowTxt(int id) override;
    /// checkdoiqua = false.
    void renewVideoOffer() override;
    void ClickYes();
    void ClickNo();

private:
    Sequence chay();
    Sequence tathuongdanbatmang();
    Sequence tatmangyeu();
};

}  // namespace farm
