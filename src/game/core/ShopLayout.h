#pragma once
// The shop's grid follows the window: as many card columns as the canvas is wide for (two on
// an upright phone at a large text size, six on a wide screen) and as many rows as it is tall
// for, so the cards keep their size and their text stays readable instead of the whole panel
// shrinking.
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {

class ShopLayout final : public Component {
public:
    static constexpr Vec2 kCard{215, 300};
    static constexpr float kGap = 26;
    static constexpr float kSide = 80;        // from the panel's edge to the list
    static constexpr float kMinSide = 48;     // the least of it, on a narrow canvas
    static constexpr float kListTop = 214;    // below the tabs
    static constexpr float kSeedListTop = 150;  // the seed list has no tabs
    static constexpr float kBottom = 46;      // below the list
    static constexpr float kFitMargin = 70;   // kept around the panel, for its ribbon and close button
    // On an upright canvas the panel starts below the HUD's top row, so that its close button
    // stays clear of the counters and buttons there.
    static constexpr float kHudTop = 240;
    static constexpr float kCloseOverhang = 94;  // how far the close button stands above the panel
    static constexpr int kMinColumns = 2, kMaxColumns = 6;
    // One row on a short canvas (a large text size) rather than a panel shrunk back to the
    // size the player asked to be rid of; the list scrolls to the rest.
    static constexpr int kMinRows = 1, kMaxRows = 3;

    struct List {
        ObjectRef holder;    ///< the panel-sized parent of one list
        ObjectRef viewport;  ///< the scrolled window onto the cards
        ObjectRef content;   ///< holds the cards, in reading order
        bool seeds = false;  ///< the seed list, which starts higher
    };
    ObjectRef panel;
    std::vector<ObjectRef> tabs;  ///< the tab buttons, left to right
    std::vector<ObjectRef> closers;  ///< the close buttons at the panel's corner
    std::vector<List> lists;

    /// Columns and rows of cards shown at once on a canvas of `canvas` reference px.
    static int columnsFor(Vec2 canvas);
    static int rowsFor(Vec2 canvas);
    /// The list's height: its whole rows, and a part of the next where there is room for it.
    static float listHeightFor(Vec2 canvas);
    /// From the panel's edge to the list: less than kSide where the canvas is narrow.
    static float sideFor(Vec2 canvas);

    void Start() override { relayout(); }
    /// Lays the shop out again when the window changed size.
    void Update() override;

private:
    /// Room for the list and the panel's parts above and below it, and the panel's offset down
    /// from the canvas's centre.
    static float panelRoom(Vec2 canvas);
    static float panelDrop(Vec2 canvas);
    void relayout();
    void layTabs(float panelWidth);
    Vec2 laidOutFor_{-1, -1};
};

}  // namespace farm
