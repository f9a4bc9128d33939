#pragma once
// Keeps a guide's screen controls beside what the guide points at, every frame, at any window
// size and wherever the camera is: a hand with its fingertip on the target, a ring centred on
// it, and a panel above or below it that never covers the target or the hand. The target is a
// screen control (a shop card, a HUD button) or a point of the map seen through the camera.
//
// The hint's own object fills its canvas; `hand`, `tag`, `ring` and `panel` are its children, each
// pinned by its top-left anchor. Without a target on screen they hide, except a panel that may
// wait at the top or in the middle of the screen (see Idle).
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace farm {

/// Where a hint's parts go, in reference pixels of a canvas (origin top-left, y down).
struct HintPlacement {
    bool handUp = false;      ///< the hand points up from below the tip (no room above it)
    bool handBeside = false;  ///< the hand stands left of the tip, pointing right
    Rect handRect;            ///< where the hand's art lies
    Vec2 panelCentre;
    bool panelOffHud = true;  ///< false: no room kept the panel off every one of `avoid`
};

/// Places a panel of `panel` size beside `clear` (the target's area, which it must not
/// cover), on a canvas of `canvas` size. The hand of upright `hand` size stands on `tip`,
/// above it when there is room, else below it; where that would cover one of `avoid` (the
/// HUD's controls), below or on its left if either is clear. The panel goes beyond the hand,
/// or on the target's other side when that side lacks room or would cover one of `avoid`;
/// failing both (and when `anywhere`), at the place nearest the tip that is clear of the
/// target, the hand and `avoid`; failing that too, above or below over the HUD, or beside the
/// target. It always stays inside the canvas.
HintPlacement placeHint(Rect clear, Vec2 tip, Vec2 hand, Vec2 panel, Vec2 canvas,
                        const std::vector<Rect>& avoid = {}, bool anywhere = true);

class GuideHint final : public Component {
public:
    static constexpr float kMargin = 24;  ///< reference px kept free at the canvas edges
    static constexpr float kGap = 18;     ///< reference px between a panel and what it avoids
    static constexpr Vec2 kHandSize{150, 190};  ///< the hand upright, reference px

    ObjectRef uiTarget;               ///< a screen control: it is the target while it shows
    ObjectRef worldTarget;            ///< else a map object, at its position plus `worldOffset`
    std::optional<Vec3> worldPoint;   ///< else a fixed map point
    Vec3 worldOffset;
    Vec2 clearSize{1.45f, 0.73f};  ///< map area kept free around a map target, world units
    /// And this share of the screen's shorter side above it: a map hand standing there.
    float clearAboveShare = 0;

    ObjectRef hand;   ///< UiImage of `handDown`/`handUp`, its pivot at the fingertip
    ObjectRef tag;    ///< a short label riding beside the hand, on the side with room
    ObjectRef ring;   ///< centred on the target
    ObjectRef panel;  ///< beside the target
    std::vector<ObjectRef> avoid;  ///< screen controls the panel keeps off while they show
    /// Where no room keeps the panel off them, it is drawn smaller, but never so small that its
    /// text (built at `panelTextPx`, reference px) is smaller on screen than the same text at
    /// 100 % text size (`panelTextLeastPx`). 0: it never shrinks.
    float panelTextPx = 0, panelTextLeastPx = 0;
    /// Other shapes of the panel, tried with the one it was built in, widest first (each
    /// before it shrinks), until one finds room off the HUD. The panel's child "text" keeps
    /// its margins inside each.
    std::vector<Vec2> panelForms;
    /// Room the panel leaves for another hint's hand on the same target (when `hand` is unset).
    Vec2 handRoom{0, 0};
    /// Where the panel goes while there is no target: nowhere (hidden), at the top of the
    /// screen (a step whose target comes and goes), or in the middle (a guide that points at
    /// nothing).
    enum class Idle { Hidden, Top, Middle };
    Idle idle = Idle::Hidden;
    /// The panel shows only while there is no target: it tells what follows the tap there.
    bool onlyIdle = false;
    const char* handDown = "ui/guide_hand";
    const char* handUp = "ui/guide_hand_up";
    const char* handSide = "ui/guide_hand_side";
    /// The child of a screen target the hand leaves readable (a card's name): the tip moves
    /// down the target until the hand pointing down clears it, and the hand shrinks to the
    /// room below it on a target shrunk with its list.
    const char* uncovered = nullptr;

    /// Points at a map point from now on (the previous targets are dropped).
    void pointAt(Vec3 world);
    /// Points at a screen control from now on; null points at nothing.
    void pointAt(GameObject* control);

    /// Shown: placed at once, so no frame draws the parts where they were last.
    void OnEnable() override;
    /// Every frame: reads the camera and the target, then places the parts.
    void Update() override;

private:
    struct Target {
        Rect clear;  // reference px
        Vec2 tip;
    };
    std::optional<Target> target() const;
    /// The smallest scale the panel may be drawn at now (1 when it may not shrink).
    float leastPanelScale() const;
    /// The panel's placement: in the widest of its forms, at the largest scale allowed, that
    /// keeps off the HUD above or below the target, else anywhere; else as built, over the
    /// HUD. The panel takes that form and scale.
    HintPlacement placeKeepingOffHud(const Target& t, Vec2 tip, Vec2 handSize,
                                     const std::vector<Rect>& hud);
    Vec2 builtPanel_, builtText_;  // the panel's and its text's sizes as built
    void showParts(bool shown, bool panelShown) const;
};

}  // namespace farm
