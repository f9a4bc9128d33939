#pragma once
// The music button: switches the background music on and off, showing the matching sprite.
// The choice is stored, so a later scene and a later launch start in the same state.
#include <string>

#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class AudioChannel;
class UiImage;

class BtMusic final : public Component {
public:
    /// The stored switch, read as each scene is built (the run's; true at launch).
    static inline RunFlag<&RunFlags::onMusic> onMusic;

    ObjectRef nhacnen;               ///< plays the music (a MusicPlayer)
    AudioChannel* loanen = nullptr;  ///< its channel, taken at start-up
    UiImage* anh = nullptr;          ///< the button's image, taken at start-up
    std::string bat = "ui/icon_music";      ///< sprite while on
    std::string tat = "ui/icon_music_off";  ///< sprite while off

    /// Start-up: takes anh and loanen and shows, and applies, the present state.
    void Start() override;
    /// Clicks, then toggles the music.
    void click();

private:
    void apply();
};

}  // namespace farm
