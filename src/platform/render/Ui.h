#pragma once
// The render model's system: the screen size, the art catalogue, the cameras, sprites,
// canvases and world texts that draw, hit-testing of screen controls, and the pointer's
// effect on them (buttons, scroll lists).
//
// Screen controls live on canvases laid out in reference pixels of a 1920×1080 screen. The
// canvas scale is the screen's shorter side over 1080: controls keep their size relative to
// that side on every screen, landscape or portrait, so text stays readable on a 4:3 window or
// an upright phone. The canvas is then at least 1080 reference pixels each way; the extra
// goes to the space between edge-anchored controls, and a panel wider or taller than the
// canvas shrinks to fit it (UiRect::fitMargin).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"

namespace farm {

class Camera;
class SpriteRenderer;
class Canvas;
class WorldText;
class UiButton;
class ScrollList;
class SpriteCatalog;
class ViewFades;

/// The live components of one kind, in creation order.
template <class T>
class ComponentList {
public:
    void add(T* c) { items_.push_back(c); }
    void remove(const T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

class Ui {
public:
    /// The reference screen that canvases are laid out on, in pixels.
    static constexpr Vec2 kReference{1920, 1080};
    /// The smallest text a screen control draws, in reference px: about 14 screen px in a
    /// window 600 px high. Smaller sizes are raised to it, and text shrinking to fit its box
    /// stops there. Labels on the map are not drawn smaller either, however far out the
    /// camera is.
    static constexpr float kMinTextPx = 26;
    static constexpr float kSmallestGrownSide = 480;
    /// How far (screen px) a press may move before it turns into a drag of a scroll list.
    static constexpr float kDragThreshold = 10;

    explicit Ui(Engine& engine);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // ---- screen and art --------------------------------------------------------------------
    Vec2 screenSize() const { return screen_; }
    /// Ignores a size that is not positive in both axes (a minimised window reports 0×0).
    void setScreenSize(Vec2 px);
    /// Screen pixels per reference pixel: the screen's own scale times the control scale.
    float canvasScale() const;
    /// Every screen control and its text drawn this much larger (the player's text size: 1,
    /// 1.25, 1.5); the canvas is as much smaller in reference pixels. A window whose shorter
    /// side is under kSmallestGrownSide × the factor grows them only to that side over it.
    /// Ignores a factor that is not positive.
    void setControlScale(float factor);
    float controlScale() const { return controlScale_; }
    /// The canvas in reference pixels: 1080 along the shorter side, more along the longer.
    Vec2 canvasSize() const { return screen_ * (1 / canvasScale()); }

    /// The art catalogue used for sprite sizes and setNativeSize(); set by the program once
    /// it has loaded data/art. catalog() throws std::logic_error while none is set.
    void setCatalog(const SpriteCatalog* catalog) { catalog_ = catalog; }
    const SpriteCatalog* catalogOrNull() const { return catalog_; }
    const SpriteCatalog& catalog() const;
    /// Logs a missing art name once, so a typo in data shows without flooding the log.
    void reportMissingSprite(const std::string& name);

    /// The first shown camera with its component enabled (creation order), else null.
    Camera* mainCamera() const;

    // ---- screen controls -------------------------------------------------------------------
    /// The topmost shown screen control under `px` that blocks the pointer (an enabled image
    /// or text with raycastTarget, or a scroll list's viewport), else null. Below a shown
    /// canvas that captures input, that canvas itself is hit everywhere.
    GameObject* hitTest(Vec2 px) const;
    bool blocksPointer(Vec2 px) const { return hitTest(px) != nullptr; }
    /// A shown canvas that captures input exists (Canvas::capturesInput).
    bool inputCaptured() const;
    /// Where a shown screen control lies on screen now; nothing when it is hidden or under no
    /// canvas.
    std::optional<Rect> screenRect(const GameObject& control) const;

    // ---- the primary pointer, called by Input ----------------------------------------------
    /// A press: true when a screen control took it (then no map object may get it).
    bool pointerDown(Vec2 px);
    void pointerMove(Vec2 px);
    void pointerUp(Vec2 px);
    /// The button being held down while the pointer is over it (drawn with the pressed tint).
    const UiButton* pressedButton() const;

    // ---- what draws ------------------------------------------------------------------------
    ComponentList<Camera> cameras;
    ComponentList<SpriteRenderer> sprites;
    ComponentList<Canvas> canvases;
    ComponentList<WorldText> worldTexts;

    /// Canvases of shown objects, in drawing order (sort order, then creation).
    std::vector<Canvas*> canvasesInOrder() const;
    /// What fades in and out in place of motion, with less motion asked for.
    ViewFades& viewFades() { return *viewFades_; }
    const ViewFades& viewFades() const { return *viewFades_; }

    /// For bringToFront(): larger than every stamp handed out before.
    uint64_t nextFrontStamp() { return ++frontStamps_; }

private:
    Engine& engine_;
    Vec2 screen_{1280, 720};
    float controlScale_ = 1;
    const SpriteCatalog* catalog_ = nullptr;
    std::unordered_set<std::string> reportedMissing_;
    uint64_t frontStamps_ = 0;
    std::unique_ptr<ViewFades> viewFades_;

    // The press being handled by a screen control.
    ComponentRef<UiButton> pressed_;
    ComponentRef<ScrollList> dragList_;
    Vec2 pressAt_, dragFrom_;
    bool dragging_ = false;
    bool overPressed_ = false;
};

/// Base of a component that the Ui system lists while it exists (from its creation step to
/// its destruction), in `List`. Such components are final: the listing needs their Awake.
template <class T, ComponentList<T> Ui::*List>
class Listed : public Component {
public:
    void Awake() override {
        ui_ = &engine().ui();
        self_ = static_cast<T*>(this);
        (ui_->*List).add(self_);
    }
    void OnDestroy() override { unlist(); }
    // Also here: an engine shutting down deletes objects without their destroyed step.
    ~Listed() override { unlist(); }

private:
    void unlist() {
        if (!self_) return;
        (ui_->*List).remove(self_);
        self_ = nullptr;
    }
    Ui* ui_ = nullptr;
    T* self_ = nullptr;
};

}  // namespace farm
