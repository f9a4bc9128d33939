#pragma once
// Plays the background music on the audio system's music channel, looping, from the start-up
// step on. The channel replays it each time it is switched back on (the music button).
#include <string>

#include "platform/scene/Component.h"

namespace farm {

class AudioChannel;

class MusicPlayer final : public Component {
public:
    std::string clip = "music";  ///< clip name in the audio system's table

    /// The music channel; null when the game runs without an audio service.
    AudioChannel* channel() const;
    /// Start-up: puts the clip on the channel and plays it (silently kept while switched off).
    void Start() override;
};

}  // namespace farm
