#pragma once
// A scene object: name, tag, active flag, a 2D transform (with a carried z) in a parent chain,
// and the components that give it behaviour. Objects are owned by the Engine; refer to ones
// that may go away through ObjectRef.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace farm {

class Engine;
class Component;

class GameObject {
public:
    GameObject(Engine& engine, std::string name, uint64_t serial);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// The primary name: what the object is called when it is listed or reported.
    const std::string& name() const { return name_; }
    /// Replaces the primary name; the other names stay.
    void setName(std::string name);
    /// One control may be known by several names (the field that holds it and the operation
    /// it calls); lookups by name answer to every one of them. Adding an empty name or one
    /// the object already has changes nothing.
    void addName(std::string name);
    /// Every name, the primary first, each once.
    std::vector<std::string> names() const;
    bool hasName(std::string_view name) const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    /// Its own flag; shown() is true when it and every ancestor are active.
    bool activeSelf() const { return active_; }
    bool shown() const { return shown_; }
    /// Runs the shown/hidden steps of every component whose shown state changes.
    void setActive(bool active);

    // Transform. Rotation is Euler degrees; only z turns the drawing, x and y are carried.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; ++changeEpoch_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; ++changeEpoch_; }
    Vec3 localRotation() const { return localRot_; }
    void setLocalRotation(Vec3 r) { localRot_ = r; ++changeEpoch_; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 worldScale() const;
    float worldRotationZ() const;
    /// Maps a point given in this object's local space to world space.
    Vec3 localToWorld(Vec3 local) const;
    /// Whether it can be seen at all: shown, and neither it nor an ancestor scaled to nothing.
    bool drawable() const;

    /// How opaque it draws, 0 (not at all) to 1 (as its art and colours say, the default);
    /// the drawing multiplies it down the children. A value outside 0..1 is clamped; NaN
    /// changes nothing.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    /// Its own opacity times every ancestor's.
    float worldOpacity() const;

    GameObject* parent() const { return parent_; }
    /// Reparents, keeping the world position when keepWorld (as moving a node in an editor does).
    void setParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    /// Depth-first search of the descendants by any of their names.
    GameObject* findChild(std::string_view name) const;
    bool isDescendantOf(const GameObject& other) const;

    /// Adds a component. Outside a build scope its creation step runs at once (and its shown
    /// step when the object is shown); inside one, when the scope closes.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {  // itself first, then descendants depth-first
        if (auto* t = get<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine& engine() const { return engine_; }
    /// Creation order across the run: larger means created later (used for tie-breaks).
    uint64_t serial() const { return serial_; }
    /// True once a Destroy took effect; such an object gets no further calls.
    bool destroyed() const { return destroyed_; }
    bool destroyPending() const { return destroyPending_; }
    /// Kept across scene loads (for the whole run).
    bool keptAcrossScenes() const { return kept_; }
    std::weak_ptr<GameObject> weak() const { return self_; }

    /// Grows whenever any object anywhere moves, scales, turns, is reparented, shown or
    /// hidden: systems that cache world-space data skip their work while it stands still.
    static uint64_t changeEpoch() { return changeEpoch_; }

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> c);
    void refreshShown();

    Engine& engine_;
    std::string name_;
    std::vector<std::string> otherNames_;  // never empty strings, never the primary
    std::string tag_ = "Untagged";
    uint64_t serial_;
    bool active_ = true;
    bool shown_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool kept_ = false;
    Vec3 localPos_{};
    Vec3 localScale_{1, 1, 1};
    Vec3 localRot_{};
    float opacity_ = 1;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::weak_ptr<GameObject> self_;
    static inline uint64_t changeEpoch_ = 0;
    // Objects alive with an opacity below 1: while there are none, as in nearly every frame,
    // worldOpacity() needs no walk up the tree.
    static inline size_t seeThrough_ = 0;
};

/// A reference that reads null once its object is destroyed (or was never set).
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* obj);  // NOLINT: implicit, like assigning a field in a scene editor
    GameObject* get() const {
        auto p = ptr_.lock();
        return p && !p->destroyed() ? p.get() : nullptr;
    }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Shows or hides the object if it still exists (scene fields may be left unset).
    void setActive(bool active) const {
        if (GameObject* o = get()) o->setActive(active);
    }

private:
    std::weak_ptr<GameObject> ptr_;
};

/// A reference to a component that reads null once the component's object is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* c);  // NOLINT: implicit, as ObjectRef
    T* get() const { return obj_.get() ? comp_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectRef obj_;
    T* comp_ = nullptr;
};

}  // namespace farm
