/*
 * Creates and destroys game objects, calls their components' life-cycle methods and runs the frame
 * that orders this work. Components attached while a BuildScope is open wait in pendingCreation_
 * until it closes; flushCreation then wakes them, and runStarts and runUpdates take over in later
 * steps. Destroyed objects wait in pendingDestroy_ for sweepDestroyed. A component's slot_ is its
 * index in components_, and its destruction leaves null there, so loops by index stay valid. busy_
 * counts running flushes and sweeps and holds back further sweeps. Inside step(), destroys and
 * scene loads wait for the end of the frame.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Ui.h"
#include "platform/render/ViewFades.h"
#include "platform/store/PrefStore.h"

namespace farm {

Engine::Engine(Services services)
    : services_(std::move(services)), requestedStep_(std::numeric_limits<double>::infinity()) {
    // Settled before the systems below are built on this engine. It is also why log() can skip the
    // check the other services get.
    if (!services_.log) {
        ownLog_ = std::make_unique<Log>();
        services_.log = ownLog_.get();
    }
    physics_ = std::make_unique<PhysicsWorld>(*this);
    input_ = std::make_unique<Input>(*this);
    ui_ = std::make_unique<Ui>(*this);
}

// No OnDisable or OnDestroy runs here, unlike in destroyNow. Marking all objects first makes
// find() and objects() skip them while they are being freed.
Engine::~Engine() {
    // Components may reach the systems from their destructors: drop objects first.
    for (auto& o : objects_) o->destroyed_ = true;
    components_.clear();
    objects_.clear();
}

namespace {
template <class T>
T& require(T* service, const char* what) {
    if (!service)
        throw std::logic_error(std::string("Engine: no ") + what +
                               " service; pass one in Services when creating the Engine");
    return *service;
}
}  // namespace

PrefStore& Engine::store() const { return require(services_.store, "preference store"); }
WallClock& Engine::clock() const { return require(services_.clock, "wall clock"); }
Network& Engine::network() const { return require(services_.network, "network"); }
Random& Engine::random() const { return require(services_.random, "random"); }
Log& Engine::log() const { return *services_.log; }
AudioSystem& Engine::audio() const { return require(services_.audio, "audio"); }

// ---- objects ---------------------------------------------------------------------------

GameObject& Engine::create(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name), nextSerial_++);
    obj->self_ = obj;
    objects_.push_back(obj);
    if (parent) obj->setParent(parent, false);
    return *obj;
}

GameObject& Engine::instantiate(const Template& tmpl, Vec3 pos, Vec3 rot, GameObject* parent) {
    // Closes after the build below, so Awake runs with position, rotation and children in place
    // but still before the caller gets the object.
    BuildScope scope(*this);
    GameObject& root = create(tmpl.name, parent);
    root.setPosition(pos);
    root.setLocalRotation(rot);
    if (tmpl.build) tmpl.build(root);
    return root;
}

void Engine::destroy(GameObject* obj, double delay) {
    if (!obj || obj->destroyed_) return;
    if (delay > 0) {
        // The object may be gone before the delay ends; the reference then yields null and
        // destroy() ignores it.
        ObjectRef ref(obj);
        // Owned by the engine, not by a component, so destroying whichever component asked for
        // this does not cancel it.
        scheduler_.invoke([this, ref] { destroy(ref.get()); }, delay, this);
        if (services_.reducedMotion) fadeOutBefore(ref, delay);
        return;
    }
    if (obj->destroyPending_) return;
    // Keeps an object from being queued twice. A delayed destroy does not set it, so an immediate
    // one can still come first.
    obj->destroyPending_ = true;
    pendingDestroy_.push_back(obj);
    if (!inFrame_) sweepDestroyed();  // outside a frame there is no end of frame to wait for
}

void Engine::fadeOutBefore(const ObjectRef& ref, double delay) {
    // What is timed to go (a reward's label, a "+1") fades over its last moments rather than
    // vanishing.
    const double fade = std::min(TweenManager::kFadeSeconds, delay);
    auto start = [this, ref, fade] {
        if (GameObject* o = ref.get())
            tweens_.add(*o, TweenManager::Property::Opacity, {0, 0, 0}, fade, Ease::Linear,
                        scheduler_.now());
    };
    // The fade ends when the destroy is due: it starts `fade` seconds before that, or at once when
    // the delay is no longer than kFadeSeconds.
    if (delay > fade) scheduler_.invoke(start, delay - fade, this);
    else start();
}

void Engine::keepAcrossScenes(GameObject& obj) {
    // performSceneLoad checks kept_ on roots only, so a kept child would still go with its parent.
    if (obj.parent()) obj.setParent(nullptr);
    obj.kept_ = true;
}

// An object queued for destruction is still found until the sweep marks it destroyed.
GameObject* Engine::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->shown_ && o->hasName(name)) return o.get();
    return nullptr;
}

GameObject* Engine::findAny(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->hasName(name)) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) { e.pendingCreation_.emplace_back(); }

Engine::BuildScope::~BuildScope() {
    // Taken off the stack before the flush, so components attached during an Awake go to the
    // enclosing scope, or are woken at once when there is none.
    auto pending = std::move(engine_.pendingCreation_.back());
    engine_.pendingCreation_.pop_back();
    engine_.flushCreation(pending);
}

void Engine::componentAttached(Component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    if (!pendingCreation_.empty()) {
        pendingCreation_.back().push_back(&c);
        return;
    }
    std::vector<Component*> one{&c};
    flushCreation(one);
}

void Engine::flushCreation(std::vector<Component*>& pending) {
    // Slots stay stable while this runs: compaction waits until no flush or sweep is active.
    ++busy_;
    // In order of attachment, each component gets Awake and then OnEnable before the next one's
    // Awake.
    for (Component* c : pending) {
        if (components_[c->slot_] != c || c->object_->destroyed_) continue;
        c->awoken_ = true;
        c->Awake();
        // Checked again because Awake may have hidden the object or disabled the component.
        if (components_[c->slot_] == c && c->object_->shown_ && c->enabled_ &&
            !c->object_->destroyed_)
            c->OnEnable();
    }
    --busy_;
    // Destroys requested by the callbacks above were held back by busy_. Outside a frame they take
    // effect here, once the outermost flush ends.
    if (!inFrame_) sweepDestroyed();
}

void Engine::shownChanged(GameObject& obj, bool shown) {
    // The size is read on each pass because a callback may attach components.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (!c->awoken_) continue;
        if (shown) {
            if (c->enabled_) c->OnEnable();
        } else {
            if (c->enabled_) c->OnDisable();
            // Hiding stops timed sequences even for a disabled component. Delayed calls are left
            // alone here; destroyNow cancels those.
            scheduler_.stopAllOwnedBy(c);
        }
    }
}

void Engine::componentEnabledChanged(Component& c) {
    if (!c.awoken_ || !c.object_->shown_ || c.object_->destroyed_) return;
    if (c.enabled_) c.OnEnable();
    else c.OnDisable();
}

// ---- scenes ----------------------------------------------------------------------------

void Engine::registerScene(std::string name, std::function<void(Engine&)> build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

void Engine::registerAsset(std::string path, Template tmpl) {
    assets_.insert_or_assign(std::move(path), std::move(tmpl));
}

Template Engine::loadAsset(std::string_view path) const {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second;
    log().warn("scene", "no asset at path \"" + std::string(path) + "\"");
    return {};
}

bool Engine::loadScene(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return loadScene(int(i));
    return false;
}

bool Engine::loadScene(int index) {
    if (index < 0 || index >= int(scenes_.size())) return false;
    // A later request in the same frame replaces this one, so true means accepted, not loaded.
    if (inFrame_) pendingScene_ = index;
    else performSceneLoad(index);
    return true;
}

void Engine::performSceneLoad(int index) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && !o->kept_ && !o->destroyed_) roots.push_back(o.get());
    // Without this each destroy() would sweep by itself, since the load runs outside a frame.
    ++busy_;  // one sweep for the whole scene
    for (GameObject* o : roots) destroy(o);
    --busy_;
    // Comes before the fields below change, so OnDestroy handlers run here still see the old
    // scene's name and index.
    sweepDestroyed();
    ++sceneLoads_;
    sceneIndex_ = index;
    sceneName_ = scenes_[index].name;
    BuildScope scope(*this);
    scenes_[index].build(*this);
}

// ---- frame -----------------------------------------------------------------------------

void Engine::step(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    inFrame_ = true;
    time_.unscaledDelta = realSeconds;
    time_.unscaledNow += realSeconds;
    // With speed 2, a real step of 0.02 s advances game time by 0.04 s. Zero or a negative speed
    // holds game time still while unscaledNow goes on.
    time_.delta = realSeconds * std::max(0.0, time_.speed);
    // Kept on a nanosecond grid so sixty frames of 1/60 s make exactly one second.
    time_.now = std::round((time_.now + time_.delta) * 1e9) / 1e9;
    ++time_.frame;
    scheduler_.setFrameTime(time_.now);
    // Cleared before any callback runs, so requests made during this step survive it.
    requestedStep_ = std::numeric_limits<double>::infinity();
    // Sampled before the work: a last tween that ends in this step leaves size() at 0 but still
    // counts as activity.
    const bool hadInput = input_->active();
    const bool hadTweens = tweens_.size() > 0;
    const uint64_t entriesBefore = scheduler_.entriesRun();

    input_->dispatchEvents();
    physics_->deliverNewContacts();
    runStarts();
    runUpdates();
    scheduler_.advanceTo(time_.now);
    tweens_.step(time_.now);

    sweepDestroyed();
    // Cleared before the scene load, so that destroys in it are swept at once instead of waiting
    // for the next step.
    inFrame_ = false;
    const bool loads = pendingScene_ >= 0;
    if (loads) {
        int index = std::exchange(pendingScene_, -1);
        performSceneLoad(index);
    }
    ui_->viewFades().afterStep();
    input_->endFrame();
    // Objects made or destroyed since the last step count too (by a scene load between steps).
    lastStepActive_ = hadInput || input_->active() || hadTweens || tweens_.size() > 0 || loads ||
                      nextSerial_ != serialAtLastStep_ || scheduler_.entriesRun() != entriesBefore ||
                      destroyedSinceStep_;
    serialAtLastStep_ = nextSerial_;
    destroyedSinceStep_ = false;
}

void Engine::requestStepAt(double t) { requestedStep_ = std::min(requestedStep_, t); }

double Engine::nextDue() const { return std::min(scheduler_.nextDue(), requestedStep_); }

void Engine::endFrame() {
    // Checked first because store() throws without a store, and frames can run without one.
    if (services_.store) store().commit();
}

void Engine::runStarts() {
    const size_t count = components_.size();  // components created during the pass wait
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A disabled or hidden component is passed over and tried again each frame, so its Start
        // runs in the first frame that finds it enabled and shown.
        if (!c || c->started_ || !c->awoken_ || !c->enabled_ || !c->object_->shown_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::runUpdates() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A component created by a Start in this frame is in the list but not started, so its
        // first Update waits for the next frame.
        if (!c || !c->started_ || !c->enabled_ || !c->object_->shown_) continue;
        c->Update();
    }
}

void Engine::sweepDestroyed() {
    if (busy_ > 0) return;  // the running flush or sweep picks the new entries up
    ++busy_;
    bool any = false;
    // OnDestroy may queue more objects. They land in the emptied pendingDestroy_, not in the batch
    // being walked, and the loop runs until none are left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : batch)
            if (GameObject* o = ref.get()) {
                destroyNow(*o);
                any = true;
            }
    }
    --busy_;
    if (!any) return;
    destroyedSinceStep_ = true;
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    // Compacts once more than half the slots are null, such as 51 of 100, so the cost is spread
    // over many destroys.
    if (busy_ == 0 && pendingCreation_.empty() && deadComponents_ > components_.size() / 2)
        compactComponents();
}

void Engine::destroyNow(GameObject& root) {
    // Pre-order: the root's steps run before its children's.
    std::vector<GameObject*> tree{&root};
    // The list grows while it is walked, hence the index. It goes level by level: A with children
    // B and C, and D under B, gives A, B, C, D.
    for (size_t i = 0; i < tree.size(); ++i)
        for (auto* ch : tree[i]->children_) tree.push_back(ch);
    for (GameObject* o : tree) {
        if (o->destroyed_) continue;
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            if (c->awoken_ && o->shown_ && c->enabled_) c->OnDisable();
        }
        // A second loop, so all of the object's components are disabled before the first
        // OnDestroy.
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            if (c->awoken_) c->OnDestroy();
            // After OnDestroy, so that sequences it starts are stopped too.
            scheduler_.stopAllOwnedBy(c);
            scheduler_.cancelInvokesOf(c);
            if (components_[c->slot_] == c) {
                components_[c->slot_] = nullptr;
                ++deadComponents_;
            }
        }
        tweens_.killAllOf(*o);
        // Set last, so find() still returns the object during its own callbacks.
        o->destroyed_ = true;
    }
    if (root.parent_) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
}

void Engine::compactComponents() {
    // Keeps the remaining order, so Start and Update still run in creation order. Each slot_ must
    // then be rewritten to match its new index.
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    deadComponents_ = 0;
}

}  // namespace farm
