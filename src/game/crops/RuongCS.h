#pragma once
// A field plot (object kind 1): bare soil is tapped to till it (a second later it is tilled
// and pays 1 coin), a tilled plot opens the shop's seed list, a bought seed grows on a
// once-a-second countdown through three looks, and a tap on the ripe crop harvests it: one
// unit into the warehouse, the crop's coins and experience, and the plot is bare again. In
// the shovel mode a tap removes the plot. Holding it lifts it (MoveObjAll, on the same object).
//
// Everything that outlives the scene is the record of the plot's cell in ManagerGame: stage
// 0 bare, 1 tilled, 2 growing, 3 ripe; the start of the growth on the game clock; the crop.
// A growing plot restored after a reload continues from the stored start, so the crop grows
// while the game is closed.
//
// The plot's first child is the crop object; `load` is the tilling indicator and `Clock`
// carries the plot's countdown clock.
#include <array>
#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/SeedBed.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class DongHoAllGame;
class LuoiCS;
class MoveObjAll;
class SpriteRenderer;

class RuongCS final : public Component, public PointerHandler, public SeedBed {
public:
    static constexpr int kBare = 0, kTilled = 1, kGrowing = 2, kRipe = 3;
    /// The plot's resting scale; a tap bounces it up by kTapBounce and back.
    static constexpr float kRestScale = 1.0f;
    static constexpr float kTapBounce = 1.85f / 1.75f;
    static constexpr double kHoldSeconds = 0.2;  ///< a press this long is not a tap
    static constexpr double kTillSeconds = 1;
    static constexpr double kShovelSeconds = 1;

    int idme = 0;        ///< the cell the plot stands on; set at the cell contact, changed by a move
    int idcaynow = 0;    ///< the crop planted (or harvested next)
    int timept = 0;      ///< growth time of the planted crop, seconds
    int expTree = 0;     ///< experience the next harvest grants
    int idgiaidoan = 0;  ///< stage, kBare to kRipe
    int timedachay = 0;  ///< seconds already grown when restored; 0 after ripening
    int timeclock = 0;   ///< seconds left until ripe

    // ---- template data ---------------------------------------------------------------------
    std::vector<std::string> imgdat;  ///< soil looks: [0] bare, [1] tilled
    std::array<std::string, 3> imgcay;  ///< looks of the crop planted now: first, middle, ripe
    ObjectRef load;   ///< tilling indicator, shown while the plot is being tilled
    /// A bubble over a ripe crop with the crop in it (its first child): ripeness told by a
    /// shape, not by the crop's colours alone.
    ObjectRef readyMarker;
    ObjectRef Clock;  ///< carries the plot's DongHoAllGame
    Template effect;  ///< harvest effect
    Template xeng;    ///< shovel effect
    std::array<int, kCropCount> ltgoldcay = kHarvestCoins;  ///< coins per harvest, by crop id

    /// Creation: takes the soil and crop sprites, the clock and the move component. The
    /// whole plot tree is built.
    void Awake() override;
    /// Start-up: the cell contact has come by now (else the plot finds the cell under it);
    /// resumes from the cell's record: a growing crop continues from its stored start.
    void Start() override;
    /// The first contact with a grid cell, outside an open panel, is the plot's cell.
    void OnTriggerEnter(Collider& other) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    /// Plants crop idcay (the seed has been paid for) and starts its growth. A start already
    /// in the cell's record (a restored crop) is kept; otherwise the present clock is stamped.
    void StartTreePt(int idcay) override;

    /// The cell object the plot stands on; null before it has taken one.
    GameObject* cell() const { return luoipositme.get(); }

private:
    void takeCell(LuoiCS& cell);
    void restore();
    void setStage(int stage);  // memory and the cell's record
    void harvest();
    void showSoil(const std::string& look);
    void showCrop(const std::string& look);
    /// Shows the ready bubble, with the crop planted now, while the crop is ripe.
    void showReady();

    Sequence demtgkhoa();  // the hold timer
    Sequence scaleSmall();  // the settle of the tap bounce
    Sequence Datss();       // tilling
    Sequence ChayCayPt();   // the growth countdown
    Sequence delayXucdat(Vec3 at);  // shovel removal

    SpriteRenderer* anhidme = nullptr;
    SpriteRenderer* anhcay = nullptr;
    ObjectRef tree;
    ObjectRef luoipositme;
    DongHoAllGame* csdongho = nullptr;
    MoveObjAll* moveitme = nullptr;
    bool khoa = true;          // armed: a release counts as a tap
    bool khoavacham = false;   // the cell has been taken
    bool holdStarted_ = false; // a hold timer was started since the last tap
    SequenceHandle demkhoa;
    SequenceHandle demcatpt;
};

}  // namespace farm
