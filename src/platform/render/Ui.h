#pragma once
// Screen controls on a canvas scaled from a 1920×1080 reference.
namespace farm {

class Engine;

class Ui {
public:
    explicit Ui(Engine& engine) : engine_(engine) {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace farm
