#pragma once
// Makes a screen control clickable: onClick runs when the pointer is pressed and released
// over the control (or any of its descendants that block the pointer) while the button is
// interactable, enabled and shown. A press that turns into a scroll list's drag clicks
// nothing. Not interactable, the control's own images draw tinted grey; held down, darker.
#include <functional>

#include "platform/scene/Component.h"

namespace farm {

class UiButton final : public Component {
public:
    static constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 1};
    static constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};

    bool interactable = true;
    std::function<void()> onClick;
    /// Runs as the pointer goes down over the control, for a press that starts a drag (the
    /// pointer may then be released anywhere); onClick still needs the release over it.
    std::function<void()> onPress;

    /// Can be clicked now: interactable, enabled and shown.
    bool clickable() const { return interactable && enabled() && gameObject().shown(); }
    /// The colour multiplied into the control's own images.
    Color tint() const;
};

}  // namespace farm
