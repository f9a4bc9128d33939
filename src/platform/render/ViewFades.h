#pragma once
// With less motion asked for, what comes into view fades in and a screen control that leaves
// it fades out, whatever made it come or go: a pop, a slide, a scale set to nothing, a hide.
// Tweens already take their end at once then, so a panel that would spring in stands at its
// place while its opacity rises, and one that closes is gone at once for the game (hidden,
// untouchable) while its last picture fades where it stood.
//
// The rule, after every step: an object is in view when it is shown and has a size, a map
// object when it also draws (a sprite or a label, wherever the camera looks), a screen
// control when it also lies on the screen (or inside a scroll list, or is a bare holder of
// no area); it came into view when it was not in view after the step before. A bounce or
// move of something already in view is therefore no arrival and fades nothing. Map objects
// that leave view do not fade here (they are sorted among the map); those timed to go fade
// on their own (Engine::destroy). A control's fading picture draws last of its canvas.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/UiLayout.h"
#include "platform/scene/GameObject.h"

namespace farm {

class Canvas;
class Engine;

class ViewFades {
public:
    explicit ViewFades(Engine& engine) : engine_(engine) {}

    /// Called by the engine at the end of each step. Does nothing, and forgets what it saw,
    /// while less motion is not asked for; the first step after it is asked for, and the
    /// step that loads a scene, only look.
    void afterStep();
    /// Appends the fading pictures of controls that left view from `canvas`, above the rest
    /// of it; null: those whose canvas draws no more, above everything.
    void appendLeaving(std::vector<DrawCommand>& out, const Canvas* canvas) const;
    /// Whether a picture of a control that left view is still fading.
    bool anyLeaving() const { return !leaving_.empty(); }

private:
    struct Seen {
        ObjectRef object;
        ComponentRef<const Canvas> canvas;  // whose walk drew it
        UiFrame frame;
        std::optional<Rect> clip;
    };
    struct InView {
        std::vector<Seen> controls;         // in drawing order
        std::vector<GameObject*> objects;   // controls, then map objects that draw
        std::vector<uint64_t> serials;      // of `objects`, sorted, each once
    };
    struct Leaving {
        uint64_t serial;
        ComponentRef<const Canvas> canvas;
        double since;
        std::vector<DrawCommand> picture;
    };
    InView look() const;
    void fadeInArrivals(const InView& in, double now);
    void keepLeaving(const std::vector<uint64_t>& inView, double now);

    Engine& engine_;
    bool looking_ = false;
    uint64_t sceneLoads_ = 0;
    std::vector<Seen> controls_;  // in view after the last step, in drawing order
    std::vector<uint64_t> seen_;  // serials of everything in view after the last step, sorted
    std::vector<Leaving> leaving_;
};

}  // namespace farm
