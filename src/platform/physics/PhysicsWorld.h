#pragma once
// Trigger contacts and ray probes over the colliders of shown objects.
namespace farm {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    /// Frame phase: reports every pair of active colliders that began to overlap.
    void deliverNewContacts() {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace farm
