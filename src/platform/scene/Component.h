#pragma once
// Base of every behaviour. The engine calls the steps below; each comment says what exists
// when it runs. Steps of a destroyed object are never called.
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/time/Sequence.h"

namespace farm {

class Collider;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const { return object_->engine(); }

    /// Creation: once, after the object's fields are wired. In a scene, after the whole scene
    /// is built, in building order; in Instantiate, after the whole copied tree is built.
    /// Other components may not have run their own creation step yet.
    virtual void Awake() {}
    /// Shown: right after creation when the object is shown, and at each hidden→shown change.
    virtual void OnEnable() {}
    /// Hidden: at each shown→hidden change, and before destruction when shown.
    virtual void OnDisable() {}
    /// Start-up: once, before the first every-frame step; every created component has run
    /// its creation step, and contacts of this frame have been delivered.
    virtual void Start() {}
    /// Every frame while the object is shown and the component enabled.
    virtual void Update() {}
    /// Destroyed: once, when the Destroy takes effect at the end of the frame.
    virtual void OnDestroy() {}
    /// A trigger contact began between a collider of this object and `other`.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    /// A disabled component gets no start-up or every-frame steps.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    /// Starts a timed sequence owned by this component; it runs at once up to its first
    /// wait and ends when the object is hidden or destroyed.
    SequenceHandle startSequence(Sequence seq);
    void stopSequence(SequenceHandle& h);
    void stopAllSequences();
    /// Calls fn after `delay` seconds of game time, even while the object is hidden; the
    /// call is dropped only when the object is destroyed.
    void invoke(std::function<void()> fn, double delay);

private:
    friend class Engine;
    friend class GameObject;
    GameObject* object_ = nullptr;
    size_t slot_ = 0;  // index in the engine's component list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

template <class T>
ComponentRef<T>::ComponentRef(T* c) : obj_(c ? &c->gameObject() : nullptr), comp_(c) {}

}  // namespace farm
