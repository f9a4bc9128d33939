#pragma once
// The state of one run of the game, owned by the engine that runs it (Engine::runState): the
// hooks to the floors above the core, the run's flags, and the one instance of each controller.
// A run begins with its engine and ends with it, so a test that makes a fresh engine has a
// fresh run and nothing to reset.
//
// Code that holds an engine reaches its run as FarmRun::of(engine). The static names that
// controllers are known by (ManagerGame::Instance(), TouchCamera::hjhe, Until::checkShowPanel,
// ...) are views of the current run: the latest one still alive. One game runs in a process,
// and tests run one engine at a time.
//
// Every instance follows one rule: a controller claims the instance of its class when it is
// created (or shown, or started, as its class says); it takes it when no live one holds it,
// and a holder's object once destroyed holds it no more.
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/FarmHooks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace farm {

/// The run's flags: none is stored, and a scene load leaves them as they are.
struct RunFlags {
    bool checkShowPanel = false;  ///< Until.checkShowPanel: a modal panel covers the map
    bool onMusic = true;          ///< BtMusic.onMusic: the music plays
    bool soundOn = true;          ///< BtVolumm.on: the sound effects play
    bool checkdoiqua = false;     ///< ControllerShowThongbao.checkdoiqua: the video offer taken
    bool settingsReopen = false;  ///< the next scene opens its settings row at once
};

class FarmRun {
public:
    explicit FarmRun(Engine& engine);
    ~FarmRun();
    FarmRun(const FarmRun&) = delete;
    FarmRun& operator=(const FarmRun&) = delete;

    /// The run of `engine`, begun on first use.
    static FarmRun& of(Engine& engine) { return engine.runState<FarmRun>(); }
    /// The current run; null when no engine runs the game.
    static FarmRun* current();
    /// The current run; a logic_error naming `what` needs it when there is none.
    static FarmRun& require(const char* what);

    /// The instance of T in the current run; null when there is none.
    template <class T>
    static T* find() {
        const FarmRun* run = current();
        return run ? run->instance<T>() : nullptr;
    }
    /// The instance of T in this run; null when none is held.
    template <class T>
    T* instance() const {
        for (const auto& [key, holder] : instances_)
            if (key == keyOf<T>()) return static_cast<T*>(holder.get());
        return nullptr;
    }
    /// `c` claims the instance of T: it takes it unless a live one holds it. True when `c`
    /// holds it now.
    template <class T>
    bool claim(T& c) {
        for (auto& [key, holder] : instances_)
            if (key == keyOf<T>()) {
                if (!holder) holder = ComponentRef<Component>(&c);
                return holder.get() == &c;
            }
        instances_.emplace_back(keyOf<T>(), ComponentRef<Component>(&c));
        return true;
    }

    Engine& engine;
    FarmHooks hooks;
    RunFlags flags;

private:
    template <class T>
    static const void* keyOf() {
        static const char key = 0;  // one address per class
        return &key;
    }

    std::vector<std::pair<const void*, ComponentRef<Component>>> instances_;
};

/// A controller's static name for the instance of its class: reads like the reference it
/// stands for (get, ->, a test for none), and reads the current run.
template <class T>
struct RunInstance {
    T* get() const { return FarmRun::find<T>(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

/// A static flag that is one of the current run's RunFlags: reads and assigns like a bool.
/// Without a run it reads its default; assigning it then is a programming error.
template <bool RunFlags::*Flag>
struct RunFlag {
    operator bool() const {  // NOLINT: reads as the bool it stands for
        const FarmRun* run = FarmRun::current();
        return run ? run->flags.*Flag : RunFlags{}.*Flag;
    }
    RunFlag& operator=(bool on) {
        FarmRun::require("setting a run flag").flags.*Flag = on;
        return *this;
    }
    RunFlag& operator=(const RunFlag& other) { return *this = bool(other); }
};

}  // namespace farm
