#pragma once
// The sound button: switches every effect channel on and off. The choice is stored, so a
// later scene and a later launch start in the same state. A click is heard only when it
// switches sound on.
#include <string>

#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class UiImage;

class BtVolumm final : public Component {
public:
    /// The stored switch, read as each scene is built (the run's; true at launch).
    static inline RunFlag<&RunFlags::soundOn> on;

    UiImage* showanh = nullptr;            ///< the button's image, taken when shown
    std::string bat = "ui/icon_sound";      ///< sprite while on
    std::string tat = "ui/icon_sound_off";  ///< sprite while off

    /// Shown: takes showanh and, 0.1 seconds later (the scene's sound controller has started
    /// by then), shows and applies the present state.
    void OnEnable() override;
    void click();

private:
    Sequence applyShortly();
    void apply();
};

}  // namespace farm
