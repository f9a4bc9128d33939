#pragma once
// Two placements of a few screen controls, one for wide canvases and one for upright ones
// (taller than wide): the one that matches the canvas is applied, again whenever the window
// turns. Panels use it to stack side-by-side parts on an upright phone instead of shrinking.
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace farm {

class UiOrientationLayout final : public Component {
public:
    /// What a placement sets; a control that moves by itself (a dialog sliding in) leaves
    /// out its anchor and position.
    struct Placement {
        Vec2 size;
        std::optional<Vec2> anchor = std::nullopt;    ///< pinned point of the parent, pivot there too
        std::optional<Vec2> position = std::nullopt;  ///< anchored position
    };
    struct Entry {
        ObjectRef control;
        Placement wide, upright;
    };
    std::vector<Entry> entries;

    void add(GameObject& control, Placement wide, Placement upright) {
        entries.push_back({&control, wide, upright});
    }
    /// Whether the upright placements are applied.
    bool upright() const { return upright_ == 1; }

    void Start() override { apply(); }
    void Update() override { apply(); }

private:
    void apply();
    int upright_ = -1;  // none applied yet
};

}  // namespace farm
