#pragma once
// The frame's pointer, touch and key state, and the routing of pointer events to objects.
namespace farm {

class Engine;

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    /// Frame phase: routes this frame's press, drag and release.
    void dispatchEvents() {}
    /// Clears the per-frame flags (pressed/released this frame, keys down).
    void endFrame() {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace farm
