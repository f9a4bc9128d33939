#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>

namespace farm {

namespace {

// Touch id of the mouse's stand-in finger; SDL's own finger ids are never negative here.
constexpr int64_t kMouseFinger = -2;

// Scales a 0..1 position to pixels: x = 0.25 on a screen 800 wide gives 200.
Vec2 fingerAt(const SDL_TouchFingerEvent& f, Vec2 screen) { return {f.x * screen.x, f.y * screen.y}; }

}  // namespace

std::string SdlInput::keyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    // The cast matters: tolower is undefined for negative values, which a plain char can hold in a
    // non-ASCII key name.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void SdlInput::handle(const SDL_Event& e, Vec2 screen, float pixelsPerPoint) {
    auto mouseAt = [&](int x, int y) { return Vec2{float(x) * pixelsPerPoint, float(y) * pixelsPerPoint}; };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would count a finger
        // twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        mouse_ = mouseAt(e.button.x, e.button.y);
        mouseHeld_ = true;
        input_.pointerDown(mouse_);
        sendTouches();
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse_ = mouseAt(e.motion.x, e.motion.y);
        input_.pointerMove(mouse_);
        // A hovering mouse moves the pointer but is no touch.
        if (mouseHeld_) sendTouches();
        return;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
            return;
        mouse_ = mouseAt(e.button.x, e.button.y);
        mouseHeld_ = false;
        input_.pointerUp(mouse_);
        sendTouches();
        return;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        float steps = e.wheel.preciseY;
        // A flipped wheel reports reversed signs, so they are turned back.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps == 0) return;
        input_.wheel(steps);
        return;
    }
    case SDL_FINGERDOWN: {
        const Vec2 p = fingerAt(e.tfinger, screen);
        // Only a finger that lands with nothing else down becomes primary. If it lifts while a
        // second one stays, the second is not promoted: it remains a touch, and the pointer rests
        // until a finger lands alone.
        if (fingers_.empty() && !mouseHeld_) {
            primaryFinger_ = int64_t(e.tfinger.fingerId);
            input_.pointerDown(p);
        }
        fingers_.push_back({int64_t(e.tfinger.fingerId), p});
        sendTouches();
        return;
    }
    case SDL_FINGERMOTION: {
        const Vec2 p = fingerAt(e.tfinger, screen);
        for (TouchPoint& f : fingers_)
            if (f.id == int64_t(e.tfinger.fingerId)) f.position = p;
        if (int64_t(e.tfinger.fingerId) == primaryFinger_) input_.pointerMove(p);
        sendTouches();
        return;
    }
    case SDL_FINGERUP: {
        const Vec2 p = fingerAt(e.tfinger, screen);
        std::erase_if(fingers_, [&](const TouchPoint& f) { return f.id == int64_t(e.tfinger.fingerId); });
        if (int64_t(e.tfinger.fingerId) == primaryFinger_) {
            primaryFinger_ = -1;
            input_.pointerUp(p);
        }
        sendTouches();
        return;
    }
    case SDL_KEYDOWN:
        if (e.key.repeat) return;
        if (std::string name = keyName(e.key.keysym.sym); !name.empty()) input_.keyPressed(std::move(name));
        return;
    default:
        return;
    }
}

void SdlInput::sendTouches() {
    // Input gets the complete current set each time, so an empty list is what ends the last touch.
    if (!fingers_.empty()) input_.setTouches(fingers_);
    else if (mouseHeld_) input_.setTouches({{kMouseFinger, mouse_}});
    else input_.setTouches({});
}

}  // namespace farm
