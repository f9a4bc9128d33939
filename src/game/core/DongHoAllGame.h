#pragma once
// The countdown clock a timed object shows above itself when tapped while its timer runs:
// the seconds left as "2m5s", counting down once a second, hidden again 4 seconds after it
// was asked for (or as soon as it reaches 0). It counts from the value it was given and never
// reads the owner's timer again. While it is on, further requests are ignored. Switching on
// brings it in front of the clocks switched on before it.
//
// It sits on an object that stays shown (its sequences must outlive the badge's hiding);
// `dongho` is the badge shown while the clock is on and `txtShow` the label on it.
#include <string>

#include "platform/scene/Engine.h"

namespace farm {

class WorldText;

class DongHoAllGame final : public Component {
public:
    ObjectRef txtShow;  ///< carries the WorldText that shows the time
    ObjectRef dongho;   ///< the clock as a whole; shown while it is on

    /// "2m5s": whole minutes (truncated toward zero), "m", the remaining seconds with the
    /// sign of the value, "s" — 125 gives 2m5s, 59 gives 0m59s, -5 gives 0m-5s.
    static std::string format(int seconds);

    /// Takes the label. Created with its badge hidden or shown, it starts off.
    void Awake() override;

    /// Shows the clock counting down from `time` seconds, unless it is already on.
    void Dem(int time);
    /// True while the clock is on.
    bool on() const { return khoa; }

private:
    void demshoww(int time);
    Sequence countdownStep(int time);
    void tat();

    SequenceHandle dongdoDem;
    WorldText* mtxtShow = nullptr;
    bool khoa = false;  // on: further requests are ignored
};

}  // namespace farm
