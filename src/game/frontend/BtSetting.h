#pragma once
// The settings button and its pop-out row of buttons (music, sound, quit). A press opens the
// row, sliding it out from behind the button, or closes it, sliding it back and hiding it
// half a second later. After every press the button rests for 0.5 seconds, disabled, with the
// camera frozen, so fast repeats cannot tangle the slides.
#include <array>

#include "platform/scene/Component.h"

namespace farm {

class BtSetting final : public Component {
public:
    static constexpr double kSlideSeconds = 0.5;

    ObjectRef objbt;  ///< the row of buttons
    /// Siblings of the row with its anchoring: [0] where it stands open, [1] closed.
    std::array<ObjectRef, 2> pos;
    bool check = false;  ///< true while the row is open

    /// Before the first frame: opens the row where it stands open, with no slide, when the
    /// scene was built again for a setting changed in it.
    void Start() override;
    /// The button: a UiButton on this object.
    void click();

private:
    Sequence ClockClick();
    Sequence hitbt();
    void slideTo(const ObjectRef& marker);
};

/// Builds the scene again for a setting changed in its row (language, text size, motion), as
/// a relaunch would, so that every control and text is made for it; the row is open again in
/// the new scene, since the player is still adjusting.
void rebuildForSetting(Engine& engine);

}  // namespace farm
