#pragma once
// SDL events into the engine's Input. The left mouse button and the first finger are the
// primary pointer; fingers are the touches. On a desktop without a touch screen the mouse
// stands in for a finger so the camera can be moved: dragging with the left button held is a
// one-finger touch (a pan). Wheel steps go to Input as they are; the camera zooms on them
// about the cursor with its own pinch code, the same way in a window and headless. Escape, and
// a phone's back button, are the "escape" key.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"

namespace farm {

class SdlInput {
public:
    explicit SdlInput(Input& input) : input_(input) {}

    /// Feeds one event; `screen` is the window's size in pixels (finger positions come
    /// normalised to 0..1), `pixelsPerPoint` the pixels of one unit of mouse position (a HiDPI
    /// page reports the mouse in CSS pixels).
    void handle(const SDL_Event& event, Vec2 screen, float pixelsPerPoint = 1);

    /// "escape", "f11", "a", "space", "return", ... for an SDL key; empty for none.
    static std::string keyName(SDL_Keycode key);

private:
    void sendTouches();

    Input& input_;
    Vec2 mouse_;
    bool mouseHeld_ = false;
    std::vector<TouchPoint> fingers_;  // real fingers, in the order they went down
    int64_t primaryFinger_ = -1;
};

}  // namespace farm
