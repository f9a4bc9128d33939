#pragma once
// Free play that draws a frame only when something visible changed. Each step's draw list is
// compared with the one on screen, so no change of a transform, sprite, text, shown state,
// camera or control can go unnoticed; the engine says when the next step is worth making, so
// a farm at rest sleeps until input arrives or its next timed entry (a countdown's second,
// an animation's next frame) is due.
#include "platform/render/DrawList.h"

namespace farm {

class Engine;
class SpriteCatalog;

class DrawOnDemand {
public:
    /// Both must outlive this.
    DrawOnDemand(Engine& engine, const SpriteCatalog& catalog) : engine_(engine), catalog_(catalog) {}

    /// Steps the engine by `realSeconds` and builds the frame. Returns it when it differs from
    /// the last one returned or `redraw` asks for it (the window was exposed or resized, art
    /// shown at a stand-in size arrived); null when the screen already shows it.
    const DrawList* step(double realSeconds, bool redraw = false);

    /// Real seconds the loop may wait for input before the next step: 0 after a step that did
    /// work (the next follows at the frame rate), else until the engine's next due time;
    /// +infinity when nothing is due or the game is paused.
    double idleSeconds() const;

    /// Frames returned so far.
    size_t framesDrawn() const { return drawn_; }

private:
    Engine& engine_;
    const SpriteCatalog& catalog_;
    DrawList building_, shown_;
    size_t drawn_ = 0;
};

}  // namespace farm
