#pragma once
// What the farm core and the subsystems beside it ask of the floors above them. Each is an
// interface declared here (the tutorial's steps: TutorialSteps; a field plot: SeedBed) and
// implemented by a controller above: messages by the frontend's ControllerShowThongbao, sound
// effects by its ControllerSound, full-screen adverts by the ads' MobileFullVideo. The camera's
// touch control, which every floor switches, is reached the same way, though TouchCamera sits
// in the core itself. A controller provides its entry while it lives; an empty entry is
// skipped, so the core runs, and is tested, without them.
//
// The back key (Escape, a phone's back button) closes the panel on top before anything else.
// Each panel that it may close registers how: whether it is open, and its own close
// operation, so the flags and the camera are freed exactly as that panel's close button does.
#include <functional>
#include <vector>

#include "platform/scene/GameObject.h"

namespace farm {

/// The farm's short messages (ControllerShowThongbao).
class Messages {
public:
    /// Shows message `id`: 0 coins short, 1 nothing left to sell.
    virtual void ShowTxt(int id) = 0;
    /// checkdoiqua = false: the coins video offer may show again (at a level-up).
    virtual void renewVideoOffer() = 0;

protected:
    ~Messages() = default;
};

/// The farm's sound effects (ControllerSound.Sound1 … Sound5).
class SoundEffects {
public:
    /// Plays clip `clip`, an index into the shared clips, on channel 1-5.
    virtual void play(int channel, int clip) = 0;

protected:
    ~SoundEffects() = default;
};

/// Full-screen adverts (MobileFullVideo).
class FullAdverts {
public:
    /// Asks for a full-screen advert; shown once one is loaded, else skipped.
    virtual void ShowFullNormal() = 0;

protected:
    ~FullAdverts() = default;
};

/// The camera's touch control (TouchCamera.khoa).
class CameraTouch {
public:
    /// True lets the player pan and zoom; false holds the camera for a panel, drag or step.
    virtual void setTouch(bool on) = 0;

protected:
    ~CameraTouch() = default;
};

struct FarmHooks {
    Messages* messages = nullptr;
    SoundEffects* sounds = nullptr;
    FullAdverts* adverts = nullptr;
    CameraTouch* camera = nullptr;

    /// Empties `entry` when `impl` is its provider (a provider being destroyed; a newer one
    /// that took the entry keeps it).
    template <class I>
    static void forget(I*& entry, const I* impl) {
        if (entry == impl) entry = nullptr;
    }

    /// A panel the back key closes: open while `panel` is shown, closed by its own `close`.
    /// `layer` is the sort order of the canvas it draws on: of several open panels the highest
    /// layer is on top (a tie: the one registered later).
    struct BackClosable {
        const void* owner = nullptr;
        ObjectRef panel;
        int layer = 0;
        std::function<void()> close;
    };
    std::vector<BackClosable> backClosables;

    /// Registers (or replaces) `owner`'s panel, on the layer of the canvas above `panel`.
    void addBackClosable(const void* owner, GameObject& panel, std::function<void()> close);
    /// Registers `panel` itself, closed by hiding it (a panel with no close operation of its
    /// own); it is its own key for removeBackClosable.
    void addBackHidden(GameObject& panel);
    /// Forgets `owner`'s panel (its controller is being destroyed).
    void removeBackClosable(const void* owner);
    /// Closes the open panel on top through its own close operation; false when none is open.
    bool closeTopPanel() const;

    void message(int id) const {
        if (messages) messages->ShowTxt(id);
    }
    void renewVideoOffer() const {
        if (messages) messages->renewVideoOffer();
    }
    void playSound(int channel, int clip) const {
        if (sounds) sounds->play(channel, clip);
    }
    void showFullAdvert() const {
        if (adverts) adverts->ShowFullNormal();
    }
    void cameraTouch(bool on) const {
        if (camera) camera->setTouch(on);
    }
};

/// The hooks of the current run (FarmRun); code that holds an engine may take them from
/// FarmRun::of(engine) instead.
FarmHooks& farmHooks();

}  // namespace farm
