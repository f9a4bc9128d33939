#pragma once
// The tree of a fruit tree (the base's first child): it keeps the fruit cycle. A cycle lasts a
// random 1800 to 3598 game-clock seconds; the tree shows its growing look once a third of the
// cycle has passed and its fruit at the end. A quick tap on the ripe tree picks the fruit for
// a random amount of experience and coins (nothing goes to the warehouse), and a new cycle
// with a new random length begins.
//
// The cycle's start and length live in the record of the tree's cell: the start under
// "timestart", the length under "idgiaidoan" (the key only; the record's array keeps what the
// scene loaded). A reload continues the cycle from them, so fruit ripens while the game is
// closed.
#include <array>
#include <string>

#include "game/content/GameContent.h"
#include "platform/scene/Engine.h"

namespace farm {

class DongHoAllGame;
class GocCayAnQua;
class SpriteRenderer;

class CayAnQua final : public Component {
public:
    static constexpr double kHoldSeconds = 0.2;  ///< a press this long is not a tap
    /// Where the picking effect appears, above the tree's foot.
    static constexpr float kEffectRise = 0.6f;

    // ---- template data ---------------------------------------------------------------------
    std::array<std::string, 3> ImgCay;  ///< [0] without fruit, [1] growing, [2] with fruit
    Template efect;                     ///< picking effect
    FruitTreeDef rules;                 ///< the cycle's and the picking's random spans
    ObjectRef Clock;                    ///< carries the tree's DongHoAllGame; may be unset

    // ---- run time --------------------------------------------------------------------------
    int idme = 0;        ///< the cell the base stands on, given by the base
    int timept = 0;      ///< length of the current cycle, seconds
    int timedachay = 0;  ///< seconds of the cycle already passed when the countdown began
    int timeclock = 0;   ///< seconds left until the fruit is ready
    bool dem = false;    ///< ripe: fruit ready to pick
    bool demkeo = false; ///< the press was held: the release does not pick

    /// Shown (at creation): takes the tree's sprite and the base.
    void OnEnable() override;
    /// Start-up: starts the cycle if the base has taken its cell already.
    void Start() override;

    /// Starts the cycle from the cell's record; once per tree, by whichever of the base's
    /// cell contact and the tree's start-up step comes second.
    void Chay();
    /// The base's pointer press: starts the hold timer.
    void ClickChuotXong();
    /// The base's pointer release: picks the fruit when it is ready and the press was quick.
    void NhacChuotLen();

    /// True once the start-up step has run.
    bool started() const { return started_; }
    /// The look shown now.
    const std::string& look() const;

private:
    Sequence caypt();      // the growth step, once a second
    Sequence demclick();   // the hold timer
    void setLook(const std::string& sprite);
    void setRipe(bool ripe);
    int drawCycle();       // a new cycle length, stored under the cell's key
    int storedCycle();     // the stored length, or a new one when the store holds nonsense
    void pick();

    SpriteRenderer* anhitme = nullptr;
    GocCayAnQua* csgoccay = nullptr;
    DongHoAllGame* csdongho = nullptr;
    SequenceHandle chay;
    SequenceHandle growth_;
    bool started_ = false;
    bool running_ = false;  // Chay has run: a tree has one chain of growth steps
};

}  // namespace farm
