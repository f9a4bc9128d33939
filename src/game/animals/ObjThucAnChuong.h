#pragma once
// A pen's feed trough: a small panel over the pen, shown when a hungry animal is tapped, with a
// picture of a feed bag and the units of the pen's feed in the warehouse. A press on the bag
// picture creates a bag (BaoChoAn) that follows the pointer; every hungry animal of that feed
// it touches eats one unit. While the stock is empty its hint says where feed comes from.
// The panel hides itself 5 seconds after it is shown.
#include <string>

#include "game/core/Singleton.h"
#include "platform/scene/Engine.h"

namespace farm {

class UiText;

class ObjThucAnChuong final : public Singleton<ObjThucAnChuong> {
public:
    static constexpr double kShowSeconds = 5;

    int idthucan = 0;       ///< the feed, a factory good
    int Counthat = 0;       ///< the stock as last read or written
    ObjectRef txtshow;      ///< carries the UiText showing Counthat
    Template baothucan;     ///< the feed bag
    std::string imgbaota;   ///< the picture given to each bag
    ObjectRef baocam;       ///< the bag created last
    ObjectRef hint;         ///< carries the UiText of the hint below the stock
    std::string hintText;   ///< the hint while there is feed: how to use the bag
    std::string emptyText;  ///< the hint while there is none: where feed is made

    /// Lets the back key close the panel while it shows.
    void Awake() override;
    void OnDestroy() override;
    /// Shown: reads the stock, shows it and starts the 5-second hide.
    void OnEnable() override;
    /// Creates a bag at the panel (the press on its bag picture).
    void InsBao();
    /// Starts another 5-second hide.
    void autoOff();
    /// Takes one unit of the feed, never below 0, and shows the stock.
    void minusHat();

private:
    void showCount();
    Sequence hideLater();
};

}  // namespace farm
