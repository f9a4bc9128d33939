#pragma once
// SDL events into the engine's Input. The left mouse button and the first finger are the
// primary pointer; fingers are the touches. On a desktop without a touch screen the mouse
// stands in for fingers so the camera can be moved: dragging with the left button held is a
// one-finger touch (a pan), and the wheel is a short two-finger pinch about the cursor (a
// zoom). Escape, and a phone's back button, are the "escape" key.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"

namespace farm {

class SdlInput {
public:
    /// Zoom of one wheel step: the pinch's fingers spread (wheel away) or close by this factor.
    static constexpr float kWheelZoom = 1.15f;

    explicit SdlInput(Input& input) : input_(input) {}

    /// Feeds one event; `screen` is the window's size in pixels (finger positions come
    /// normalised to 0..1).
    void handle(const SDL_Event& event, Vec2 screen);
    /// Once a frame, after that frame's events: moves the wheel's pinch on by one frame.
    void endOfEvents();

    /// "escape", "f11", "a", "space", "return", ... for an SDL key; empty for none.
    static std::string keyName(SDL_Keycode key);

private:
    void sendTouches();
    void endPinch();

    Input& input_;
    Vec2 mouse_;
    bool mouseHeld_ = false;
    std::vector<TouchPoint> fingers_;  // real fingers, in the order they went down
    int64_t primaryFinger_ = -1;

    // The wheel's pinch: it begins in one frame and moves in the next ones, because the
    // camera must see where the fingers started before it can follow their spread.
    bool pinching_ = false;
    float pendingZoom_ = 1;
    float spread_ = 0;
    Vec2 pinchCentre_;
    int idleFrames_ = 0;
};

}  // namespace farm
