#pragma once
// The settings row's accessibility buttons: the text size (100, 125, 150 %: every screen
// control and its text grow together) and reduced motion (nothing bobs, wobbles, bounces or
// glides; things appear and go where they are). Each choice is stored, and the scene is
// built again at once so that every control is laid out for it.
#include "platform/scene/Component.h"

namespace farm {

class PlayerOptions final : public Component {
public:
    /// The text size button: the next size, after the largest the smallest.
    void nextTextSize();
    /// The motion button: full motion ↔ reduced.
    void toggleMotion();
};

/// Puts the stored text size and motion into effect; each scene is built after it.
void applyPlayerOptions(Engine& engine);

}  // namespace farm
