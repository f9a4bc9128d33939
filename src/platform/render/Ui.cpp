/*
 * Finds the control under a screen point and turns the primary pointer's press, moves and release
 * into button clicks or list scrolling. hitTest() walks the canvases in drawing order, and the
 * pointer methods climb from what it hits to the nearest button and list. A press is remembered
 * from pointerDown() until pointerUp() clears it; in between, pointerMove() may turn it into a
 * drag, which gives up the click.
 */
#include "platform/render/Ui.h"

#include <cmath>
#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiLayout.h"
#include "platform/render/ViewFades.h"

namespace farm {

namespace {

/// Whether a press over this control stops at the screen controls.
bool blocks(const GameObject& obj) {
    // Disabled components do not count. A list blocks even without a graphic, so a press in the
    // gaps between its items can still drag it.
    for (auto& c : obj.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const ScrollList*>(c.get())) return true;
    }
    return false;
}

/// The nearest enabled component T on `obj` or its ancestors, up to its canvas.
template <class T>
T* nearestUp(GameObject* obj) {
    // A disabled T is passed over and the climb goes on. The canvas object itself is still
    // examined before the loop stops there.
    for (GameObject* o = obj; o; o = o->parent()) {
        if (T* t = o->get<T>(); t && t->enabled()) return t;
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), viewFades_(std::make_unique<ViewFades>(engine)) {
    // Wraps a reader so that the inspector gets a JSON null while no camera is shown. The wrappers
    // keep `this`, so they must not be called once this Ui is gone.
    auto cameraValue = [this](float (*read)(const Camera&)) {
        return [this, read]() -> nlohmann::json {
            const Camera* cam = mainCamera();
            return cam ? nlohmann::json(read(*cam)) : nlohmann::json();
        };
    };
    engine.inspector().add("camera.x", cameraValue([](const Camera& c) {
        return c.gameObject().position().x;
    }));
    engine.inspector().add("camera.y", cameraValue([](const Camera& c) {
        return c.gameObject().position().y;
    }));
    engine.inspector().add("camera.size", cameraValue([](const Camera& c) { return c.size(); }));
}

// Defaulted here because destroying the unique_ptr needs the complete ViewFades type.
Ui::~Ui() = default;

void Ui::setScreenSize(Vec2 px) {
    // A size that is not finite and positive is ignored and the last good one stays, so
    // canvasScale() has a usable side.
    if (std::isfinite(px.x) && std::isfinite(px.y) && px.x > 0 && px.y > 0) screen_ = px;
}

void Ui::setControlScale(float factor) {
    if (factor > 0) controlScale_ = factor;
}

float Ui::canvasScale() const {
    const float side = std::min(screen_.x, screen_.y);
    // A small window grows its controls only so far that its canvas keeps room for the
    // layouts: at 600 px, 125 % at most.
    const float grow = std::min(controlScale_, std::max(1.f, side / kSmallestGrownSide));
    return side / kReference.y * grow;
}

const SpriteCatalog& Ui::catalog() const {
    if (!catalog_)
        throw std::logic_error("Ui: no sprite catalogue; call ui().setCatalog() once data/art "
                               "is loaded");
    return *catalog_;
}

void Ui::reportMissingSprite(const std::string& name) {
    // insert() reports true just the first time, so a name drawn each frame is logged once.
    if (reportedMissing_.insert(name).second)
        engine_.log().warn("render", "no art named '" + name + "' in data/art");
}

Camera* Ui::mainCamera() const {
    for (Camera* c : cameras.items())
        if (c->enabled() && c->gameObject().shown()) return c;
    return nullptr;
}

std::vector<Canvas*> Ui::canvasesInOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases.items())
        if (c->enabled() && c->gameObject().shown()) out.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order of the list.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

GameObject* Ui::hitTest(Vec2 px) const {
    GameObject* hit = nullptr;  // the last one drawn wins
    auto visit = [&](GameObject& obj, const UiFrame& frame, const Rect* clip) {
        // A control scrolled out of its clip cannot be hit, even where its own rectangle contains
        // the point.
        if ((!clip || clip->contains(px)) && frame.screenRect().contains(px) && blocks(obj))
            hit = &obj;
    };
    for (Canvas* canvas : canvasesInOrder()) {
        // Set before the canvas is walked, so its own controls can still replace it; where none
        // lies under the point, the canvas itself takes the hit.
        if (canvas->capturesInput) hit = &canvas->gameObject();  // covers all drawn before it
        walkCanvas(*this, *canvas, visit);
    }
    return hit;
}

bool Ui::inputCaptured() const {
    for (Canvas* canvas : canvasesInOrder())
        if (canvas->capturesInput) return true;
    return false;
}

std::optional<Rect> Ui::screenRect(const GameObject& control) const {
    auto frame = frameOf(*this, control);
    if (!frame) return std::nullopt;
    return frame->screenRect();
}

// ---- the primary pointer ------------------------------------------------------------------

bool Ui::pointerDown(Vec2 px) {
    GameObject* hit = hitTest(px);
    // False tells the caller that no control took the press.
    if (!hit) return false;
    UiButton* button = nearestUp<UiButton>(hit);
    // A button that is not clickable still stops the press but is not remembered, so nothing is
    // clicked on release.
    pressed_ = button && button->clickable() ? button : nullptr;
    dragList_ = nearestUp<ScrollList>(hit);
    pressAt_ = px;
    dragging_ = false;
    overPressed_ = pressed_.get() != nullptr;
    // Called once the press state is complete, so a handler that asks for pressedButton() gets
    // this button.
    if (UiButton* b = pressed_.get(); b && b->onPress) b->onPress();
    return true;
}

void Ui::pointerMove(Vec2 px) {
    if (ScrollList* list = dragList_.get()) {
        if (!dragging_ && (px - pressAt_).length() > kDragThreshold) {
            // From here on the press scrolls and clicks nothing.
            dragging_ = true;
            // Dragging is measured from here and not from the press, so the list does not jump by
            // the distance of the threshold.
            dragFrom_ = px;
            pressed_ = nullptr;
            overPressed_ = false;
        }
        if (dragging_) {
            list->dragBy(px - dragFrom_);
            dragFrom_ = px;
        }
    }
    // Sliding off the button only hides the pressed state; sliding back restores it.
    if (UiButton* b = pressed_.get()) overPressed_ = nearestUp<UiButton>(hitTest(px)) == b;
}

void Ui::pointerUp(Vec2 px) {
    UiButton* b = pressed_.get();
    // Decided before the state is cleared below, which it depends on. The release must land on the
    // button that was pressed.
    const bool click = b && !dragging_ && b->clickable() && nearestUp<UiButton>(hitTest(px)) == b;
    // Cleared before the handler runs, so that whatever it does starts with no press in progress.
    pressed_ = nullptr;
    dragList_ = nullptr;
    dragging_ = false;
    overPressed_ = false;
    if (click && b->onClick) {
        auto fn = b->onClick;  // the handler may rewire the button
        fn();
    }
}

// Null while the pointer is off the button, though the press is still held and can click if it
// returns.
const UiButton* Ui::pressedButton() const { return overPressed_ ? pressed_.get() : nullptr; }

}  // namespace farm
