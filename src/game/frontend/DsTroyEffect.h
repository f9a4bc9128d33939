#pragma once
// A visual effect that removes its own object after `timeline` seconds and sounds while it
// lives: once on channel 3, or looping on channel 4 until it is removed. Looping effects
// share channel 4, so the last one to start is heard and the first one removed silences all.
#include "platform/scene/Component.h"

namespace farm {

class DsTroyEffect final : public Component {
public:
    float timeline = 2;       ///< seconds until the object is destroyed
    bool phanloaief = false;  ///< false: a one-shot sound; true: a looping one
    int idAm = 0;             ///< sound id

    /// Start-up: arranges the destruction and starts the sound.
    void Start() override;
    /// Destroyed: stops the looping sound.
    void OnDestroy() override;
};

}  // namespace farm
