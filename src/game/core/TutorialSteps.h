#pragma once
// The first-play tutorial's step operations, as the floors below the tutorial call them: at the
// moment the player completes a guided step, a controller checks the step's flags and calls the
// operation. The tutorial (a floor above) implements them; without one, every flag reads 0 and
// nothing is called, so the farm plays and is tested the same.
#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

class TutorialSteps : public Component {
public:
    /// The live tutorial, taken when it is shown; null when there is none.
    static TutorialSteps* Instance() { return FarmRun::find<TutorialSteps>(); }
    /// Step flag i (kthd[i]) of the live tutorial; 0 when there is none or i is not a flag.
    static int flag(int i);

    /// Flag i of this tutorial; 0 when i is not a flag.
    virtual int stepFlag(int i) const = 0;

    // ---- step operations, named as the tutorial names them ----------------------------------
    virtual void xongbuoc1(Vec3 pos) = 0;         ///< a cell chosen for the first plot
    virtual void Sangbuocchoncay(Vec3 pos) = 0;   ///< the first plot placed: choose seeds
    virtual void xongbuocchoncaycanvas() = 0;     ///< the first seeds bought
    virtual void HdThuHoach(Vec3 pos) = 0;        ///< the first crop ripe: harvest it
    virtual void tathdthuhoach() = 0;             ///< the first crop harvested
    virtual void tathdban() = 0;                  ///< the first product sold
    virtual void tathdbanhang() = 0;              ///< the warehouse opened for the first sale
    virtual void HuongDanMuaDoTrangTri() = 0;     ///< the warehouse closed: buy a decoration
    virtual void tathdlayvattrangtri() = 0;       ///< the decoration chosen in the shop
    virtual void TatHdDatvatTrangTri() = 0;       ///< the decoration placed
    virtual void HdMuaNhaMay() = 0;               ///< level 25 reached: buy a feed mill
    virtual void TatHdMaythucan() = 0;            ///< the shop opened for the mill
    virtual void tathdbamchonnhamay() = 0;        ///< the buildings tab chosen
    virtual void tathdchonnhamay() = 0;           ///< the mill chosen and the shop closed
    virtual void batdailoghdnhamay() = 0;         ///< the mill placed: open it
    virtual void hdchonthucan(GameObject& mill) = 0;  ///< the mill opened: choose a feed
    virtual void tathdchonthucan() = 0;           ///< a feed chosen
    virtual void bathdsanxuat() = 0;              ///< produce it
    virtual void tathdsanxuat() = 0;              ///< production begun
    virtual void BatHDChuong() = 0;               ///< the first pen placed: feed it

protected:
    /// Makes this tutorial the live one (each time its object is shown).
    void becomeLive() { FarmRun::of(engine()).claim<TutorialSteps>(*this); }
};

inline int TutorialSteps::flag(int i) {
    const TutorialSteps* t = Instance();
    return t ? t->stepFlag(i) : 0;
}

}  // namespace farm
