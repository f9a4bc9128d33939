#pragma once
// The loading screen, the game's first scene: a progress bar fills over three seconds with its
// percentage beside it, then a full-screen advert shows if one is ready, a dark cover falls and
// the title scene (build index 1) loads 0.3 seconds later, advert or not.
#include <string>

#include "platform/scene/Component.h"

namespace farm {

class UiImage;
class UiText;

class CsShowFullStartGame final : public Component {
public:
    static constexpr double kLoadSeconds = 3;
    static constexpr double kCoverSeconds = 0.3;
    static constexpr int kTitleScene = 1;
    /// The loading screen is laid out for this aspect ratio whatever the screen's.
    static constexpr float kAspect = 1.7777778f;

    ObjectRef mandem;                 ///< full-screen cover, shown just before the scene change
    ComponentRef<UiImage> thanhload;  ///< the progress bar; its fill amount runs 0 to 1
    ComponentRef<UiText> phantram;    ///< the percentage
    /// The screen area the loading screen draws in: kept at 16:9, centred, as large as fits.
    ObjectRef view;

    /// "57%" for a fill of 0.57: the nearest whole percent, halves to the even neighbour.
    static std::string percentText(float fill);

    /// Start-up: the scene is built; fits the view and begins the loading sequence.
    void Start() override;
    /// Every frame: fills the bar by the time passed, shows its percentage, refits the view.
    void Update() override;

private:
    Sequence loading();
    void fitView();

    double startedAt_ = 0;
};

}  // namespace farm
