#pragma once
// An animal of a pen (a child of the pen's object): hungry until a bag of its feed is dragged
// onto it, then producing for `timept` seconds, then ready; a tap collects its product into
// the warehouse for experience, and it is hungry again. Its state and the start of its cycle
// are the record of the pen cell it is bound to ("idgiaidoan" 0 hungry, 1 producing, 2 ready;
// "timestart"), so the cycle runs on while the game is closed.
#include <array>
#include <string>

#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class ChuongCs;
class Collider;
class DongHoAllGame;
class ObjThucAnChuong;
class SpriteAnimator;

class ConVat final : public Component, public PointerHandler {
public:
    static constexpr int kHungry = 0, kProducing = 1, kReady = 2;
    static constexpr double kShovelSeconds = 1;

    // ---- template data ---------------------------------------------------------------------
    int idthucan = 0;  ///< the feed it eats, a factory good
    int idsp = 0;      ///< the product it yields, an animal product
    int expAdd = 0;    ///< experience per collection
    int timept = 0;    ///< seconds from feeding to ready
    std::array<std::string, 3> nameani;  ///< animations of the states: hungry, producing, ready
    ObjectRef dongho;   ///< carries the countdown clock
    ObjectRef thucan;   ///< the pen's feed trough
    Template sp;        ///< product pop-up; its first child shows `imgsp`
    std::string imgsp;  ///< the product's picture
    ObjectRef readyMarker;  ///< a bubble with the product in it, shown while ready
    int idamthanh = 0;  ///< the sound of a press
    Template xeng;      ///< shovel effect

    // ---- run time --------------------------------------------------------------------------
    int idme = 0;        ///< the cell whose record holds the state; set by the pen
    int timeclock = 0;   ///< seconds left of the running cycle
    int timedachay = 0;  ///< seconds of the cycle gone by at the restore
    int idgiaidoan = kHungry;

    /// Creation: loads the ready marker from the asset path "ClickNut".
    void Awake() override;
    /// Shown (also at creation, before the pen's placement): takes the pen, the clock, the
    /// collider and the animation player.
    void OnEnable() override;
    /// Binds the animal to cell id and restores its state from the cell's record.
    void chay(int id);
    /// Plays the producing animation and starts the countdown.
    void StartTimeSp();

    /// A dragged feed bag ("baocam") of its feed feeds it while it is hungry and stock lasts.
    void OnTriggerEnter(Collider& other) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void setState(int state);  // memory, the cell's record and the ready bubble
    void showReady();
    void collect();
    Sequence chaytimeclock();
    Sequence delayXucdat(Vec3 at);

    Template effect;  // ready marker
    ChuongCs* xoacha = nullptr;
    DongHoAllGame* donghocs = nullptr;
    Collider* mbox = nullptr;
    SpriteAnimator* aniMe = nullptr;
    SequenceHandle demsp;
};

}  // namespace farm
