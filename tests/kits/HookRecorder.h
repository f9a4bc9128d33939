#pragma once
// Stands in, in unit tests, for the floors above the core: each call the core makes through
// FarmHooks goes to the matching function when the test sets one, and is dropped otherwise.
// A real controller created later provides its interface in the recorder's place.
#include <functional>

#include "game/core/FarmHooks.h"

namespace farm::testkit {

struct HookRecorder final : Messages, SoundEffects, FullAdverts, CameraTouch {
    std::function<void(int id)> showTxt;
    std::function<void()> renewOffer;
    std::function<void(int channel, int clip)> sound;
    std::function<void()> showFullAdvert;
    std::function<void(bool on)> setCameraTouch;

    /// Makes this the provider of every interface of `hooks`.
    void provideTo(FarmHooks& hooks) {
        hooks.messages = this;
        hooks.sounds = this;
        hooks.adverts = this;
        hooks.camera = this;
    }

    void ShowTxt(int id) override {
        if (showTxt) showTxt(id);
    }
    void renewVideoOffer() override {
        if (renewOffer) renewOffer();
    }
    void play(int channel, int clip) override {
        if (sound) sound(channel, clip);
    }
    void ShowFullNormal() override {
        if (showFullAdvert) showFullAdvert();
    }
    void setTouch(bool on) override {
        if (setCameraTouch) setCameraTouch(on);
    }
};

}  // namespace farm::testkit
