#pragma once
// Calls from the farm core into controllers that other subsystems provide: messages, sound,
// the shop, the warehouse, the main house, full-screen adverts and the camera's touch control.
// Each controller fills its entries when it is created and empties them when it is destroyed;
// an empty entry is skipped, so the core runs, and is tested, without them.
//
// The back key (Escape, a phone's back button) closes the panel on top before anything else.
// Each panel that it may close registers how: whether it is open, and its own close
// operation, so the flags and the camera are freed exactly as that panel's close button does.
#include <functional>
#include <vector>

#include "platform/scene/GameObject.h"

namespace farm {

struct FarmHooks {
    /// ControllerShowThongbao.ShowTxt: message 0 coins short, 1 nothing left to sell.
    std::function<void(int id)> showTxt;
    /// ControllerShowThongbao.checkdoiqua = false: the coins video offer may show again.
    std::function<void()> renewVideoOffer;
    /// ControllerSound.Sound1 … Sound5: `channel` 1-5, `clip` an index into the shared clips.
    std::function<void(int channel, int clip)> sound;
    /// ShopCs.BtX: closes the shop.
    std::function<void()> closeShop;
    /// DaiLogMainHouse.BtX: closes the warehouse dialog (its close steps run in full).
    std::function<void()> closeWarehouse;
    /// MainHouse.checkLv: counts a level-up.
    std::function<void()> countLevelUp;
    /// MobileFullVideo.ShowFullNormal: asks for a full-screen advert.
    std::function<void()> showFullAdvert;
    /// TouchCamera.hjhe->khoa: true lets the player pan and zoom.
    std::function<void(bool on)> setCameraTouch;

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
        if (showTxt) showTxt(id);
    }
    void playSound(int channel, int clip) const {
        if (sound) sound(channel, clip);
    }
    void cameraTouch(bool on) const {
        if (setCameraTouch) setCameraTouch(on);
    }
    static void call(const std::function<void()>& fn) {
        if (fn) fn();
    }
};

/// The hooks of the running game (one game runs per process).
FarmHooks& farmHooks();

}  // namespace farm
