#pragma once
// The engine: owns the scene's objects, runs the frame in its fixed order and holds the
// systems and device services that components reach through engine().
//
// Frame order: input events → new trigger contacts → start-up steps → every-frame steps →
// due timed sequences and delayed calls (in due-time order) → tweens → destroys take effect
// and a requested scene loads. The backend then renders and calls endFrame() to commit the
// store.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Inspector.h"
#include "platform/time/GameTime.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tween.h"

namespace farm {

class PrefStore;
class WallClock;
class Network;
class Random;
class Log;
class AudioSystem;
class AdService;
class HostBridge;
class PhysicsWorld;
class Input;
class Ui;

/// A named factory for an object tree; Instantiate builds a copy carrying the template's name.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Device services, each injectable (tests pass fakes). Null ones are reported on first use.
struct Services {
    PrefStore* store = nullptr;
    WallClock* clock = nullptr;
    Network* network = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;  // null: the engine logs to stderr
    AudioSystem* audio = nullptr;
    AdService* ads = nullptr;    // null: no adverts (a failure the game already tolerates)
    HostBridge* host = nullptr;  // null: native calls are logged and answer defaults
    std::string language = "English";  // device language name: "English" or "Vietnamese"
    std::string platform = "Desktop";  // the running platform's name ("Android" on phones)
    /// The player asked for less motion: tweens take their end value at once, ambient
    /// animation holds still, and what comes into view or leaves it fades instead.
    bool reducedMotion = false;
};

class Engine {
public:
    explicit Engine(Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- objects -------------------------------------------------------------------------
    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// Builds a copy of `tmpl` at world position `pos` with rotation `rot` under `parent`;
    /// the copy's creation steps run before this returns.
    GameObject& instantiate(const Template& tmpl, Vec3 pos, Vec3 rot = {},
                            GameObject* parent = nullptr);
    /// Takes effect at the end of the frame (or `delay` game seconds later), with children.
    /// With less motion asked for, a delayed destroy fades the object out just before.
    void destroy(GameObject* obj, double delay = 0);
    /// The object (a root) survives scene loads for the whole run.
    void keepAcrossScenes(GameObject& obj);
    /// The first-created shown object that has this name (primary or other), else null.
    GameObject* find(std::string_view name) const;
    /// The first-created live object that has this name, shown or not, else null.
    GameObject* findAny(std::string_view name) const;
    /// Every live object, in creation order.
    std::vector<GameObject*> objects() const;

    /// Defers the creation steps of everything created inside it until it closes (scenes
    /// and Instantiate use it so creation steps see the whole tree wired).
    class BuildScope {
    public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // ---- scenes --------------------------------------------------------------------------
    /// Registers a scene; its build index is its registration order.
    void registerScene(std::string name, std::function<void(Engine&)> build);
    /// Outside a frame the scene loads at once; inside one, at the end of the frame.
    /// Returns false for an unknown name or index.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    const std::string& sceneName() const { return sceneName_; }
    /// Scenes loaded so far in the run: a change means the screen is a new one.
    uint64_t sceneLoads() const { return sceneLoads_; }
    int sceneIndex() const { return sceneIndex_; }
    int sceneCount() const { return int(scenes_.size()); }

    // ---- assets by path ------------------------------------------------------------------
    /// Makes `tmpl` loadable under `path` (a later registration replaces it).
    void registerAsset(std::string path, Template tmpl);
    /// The template registered under `path`; an empty one, logged, when there is none.
    Template loadAsset(std::string_view path) const;

    // ---- frame ---------------------------------------------------------------------------
    /// Runs one frame of `realSeconds` (scaled by time().speed for game time).
    void step(double realSeconds);
    /// Commits the frame's store writes; call after rendering.
    void endFrame();
    bool inFrame() const { return inFrame_; }

    // ---- stepping on demand ---------------------------------------------------------------
    // A window steps only when something can change: right after a step that did work, else
    // when the next entry is due or input arrives.
    /// Asks for a step at game time `t` though nothing else is due then (an animation's next
    /// frame). Requests hold until the next step, so ask again in each step.
    void requestStepAt(double t);
    /// The game time of the next step something waits for without input: the scheduler's
    /// next entry or a requested step; +infinity when none.
    double nextDue() const;
    /// Whether the last step did work that the next one may build on at once: it handled or
    /// holds input, ran timed sequences or delayed calls, played tweens, created or destroyed
    /// objects or loaded a scene. Every-frame steps that react to such a change then see it.
    bool lastStepActive() const { return lastStepActive_; }

    // ---- systems and services -------------------------------------------------------------
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Input& input() { return *input_; }
    Ui& ui() { return *ui_; }
    Inspector& inspector() { return inspector_; }
    Services& services() { return services_; }
    PrefStore& store() const;
    WallClock& clock() const;
    Network& network() const;
    Random& random() const;
    Log& log() const;
    AudioSystem& audio() const;

    // ---- per-run state ---------------------------------------------------------------------
    /// The one T of this engine's run: made from the engine on first use, destroyed with the
    /// engine after its objects. What a game keeps for one run lives here, found through the
    /// engine that runs it rather than in globals, so a fresh engine starts a fresh run.
    template <class T>
    T& runState() {
        static const char key = 0;  // one address per type
        for (auto& [k, state] : runStates_)
            if (k == &key) return *static_cast<T*>(state.get());
        auto state = std::make_shared<T>(*this);
        T& made = *state;
        runStates_.emplace_back(&key, std::move(state));
        return made;
    }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- used by GameObject and Component ----------------------------------------------
    void componentAttached(Component& c);
    void shownChanged(GameObject& obj, bool shown);
    void componentEnabledChanged(Component& c);

private:
    struct SceneEntry {
        std::string name;
        std::function<void(Engine&)> build;
    };
    void runStarts();
    void runUpdates();
    void sweepDestroyed();
    void destroyNow(GameObject& obj);
    void fadeOutBefore(const ObjectRef& ref, double delay);
    void performSceneLoad(int index);
    void flushCreation(std::vector<Component*>& pending);
    void compactComponents();

    // First, so that it is destroyed last: objects may reach it until they are gone.
    std::vector<std::pair<const void*, std::shared_ptr<void>>> runStates_;
    Services services_;
    std::unique_ptr<Log> ownLog_;
    GameTime time_;
    Scheduler scheduler_;
    TweenManager tweens_{&services_.reducedMotion};
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Ui> ui_;
    Inspector inspector_;

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;                // creation order; null = destroyed
    size_t deadComponents_ = 0;
    std::vector<std::vector<Component*>> pendingCreation_;  // one list per open BuildScope
    std::vector<ObjectRef> pendingDestroy_;
    uint64_t nextSerial_ = 1;
    int busy_ = 0;  // creation flushes and sweeps in progress

    std::vector<SceneEntry> scenes_;
    std::map<std::string, Template, std::less<>> assets_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    uint64_t sceneLoads_ = 0;
    int pendingScene_ = -1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool lastStepActive_ = true;  // a first step has everything to do
    bool destroyedSinceStep_ = false;
    uint64_t serialAtLastStep_ = 0;
    double requestedStep_;  // +infinity when none; set in the constructor
};

}  // namespace farm
