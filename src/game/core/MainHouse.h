#pragma once
// The main house: a fixed object on the map that opens the warehouse dialog when tapped. It
// counts the level-ups ("checkMainHouse", 1 on a fresh store, so it follows the level) and
// changes its look at the 15th and the 30th count. The cells under it are hidden by its
// CellOccupant (every touched cell), so they can be neither chosen nor used as drop targets.
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace farm {

class SpriteRenderer;

class MainHouse final : public Singleton<MainHouse>, public PointerHandler {
public:
    static constexpr int kSecondLook = 15;
    static constexpr int kThirdLook = 30;

    std::vector<std::string> LvHouse;  ///< later looks: [0] from count 15, [1] from count 30
    Template Effect;                   ///< created on the house when its look changes
    ObjectRef khoi1;                   ///< belongs to the first look; hidden with the later ones
    ObjectRef khoi2;                   ///< belongs to the later looks
    /// The child area that answers a tap, and the outline of each look's picture it takes:
    /// [0] the first look, then LvHouse's. A tap beside the picture is a tap on the ground.
    ObjectRef clickArea;
    std::vector<PolygonShape> outlines;

    /// Creation: takes Instance and offers checkLv to the level controller.
    void Awake() override;
    /// Start-up: loads the counter and, from 15 on, shows the look it has earned (no effect).
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    /// Counts a level-up; at exactly 15 and 30 the look changes with the effect.
    void checkLv();

    int counter() const { return demlv; }

private:
    Sequence demthoigian();  // the hold timer
    /// Shows LvHouse[look] (a counter of 15 or more) and fits the tap area to it.
    void showLaterLook(size_t look);

    bool chek = true;  // armed: a release opens the dialog
    SequenceHandle chaydem;
    int demlv = 1;
    SpriteRenderer* spr = nullptr;
};

}  // namespace farm
