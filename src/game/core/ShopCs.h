#pragma once
// The shop panel. The screen's shop button opens it on its tabbed lists of things to build
// (lists 0-2: each item's button chooses a mode or a decoration through ManagerGame, which
// closes the shop again); a tilled, empty field plot opens it on the seed list (list 3), where
// buying a seed plants it on that plot at once. It also holds the per-crop seed prices and
// harvest experience that field plots read.
//
// Closed: overlay hidden, panel scaled to 0, tab bar shown. Open: the panel-open flag set and
// the camera's touch control off; it returns 0.3 s after closing.
#include <string>
#include <vector>

#include "game/core/FarmRun.h"
#include "platform/scene/Engine.h"

namespace farm {

class UiImage;

class ShopCs final : public Component {
public:
    static constexpr int kSeedList = 3;

    /// Set at creation; null once the scene is gone.
    static ShopCs* Instance() { return FarmRun::find<ShopCs>(); }

    std::vector<std::string> imgbttab;   ///< tab button looks: [0] not chosen, [1] chosen
    std::vector<std::string> imgdailog;  ///< panel backgrounds: [0] the shop, [1] the seed list
    std::vector<ObjectRef> ScrollDailog; ///< lists 0-2 the shop's tabs, 3 the seed list
    std::vector<ObjectRef> bttab;        ///< tab buttons, index = the list they show
    std::vector<int> giamuacay;          ///< seed price in coins, by crop id
    std::vector<int> expList;            ///< experience per harvest, by crop id (field plots read it)
    ObjectRef bhden;  ///< dark overlay behind the panel, shown while the shop is open
    ObjectRef tabbt;  ///< the tab bar
    ObjectRef dailog; ///< the panel (a UiImage)
    ObjectRef btx;    ///< close button, shown only with the seed list
    /// The panel's size while open: closing scales it to 0, and the openings bring it back.
    Vec3 openScale{1, 1, 1};

    /// Creation: takes Instance and offers BtX to ManagerGame; takes the panel's image.
    void Awake() override;
    void OnDestroy() override;

    /// The shop button: opens the shop on list 0.
    void ClickBtShop();
    /// A tilled, empty field plot `Ruong` (carrying a SeedBed) opens the seed list for itself.
    void ShowSelectTree(GameObject& Ruong);
    /// Tab button id: shows list id.
    void selectDailog(int id);
    /// Seed button of crop id: buys the seed and plants it on the plot, or shows message 0
    /// when coins are short; closes the shop either way.
    void SelectTree(int id);
    /// Closes the shop (also called by ManagerGame after a choice).
    void BtX();
    /// Shows list id only.
    void ShowScroll(int id);

    /// The plot the seed list serves; null when none or it is gone.
    GameObject* plot() const { return ruong.get(); }

private:
    void open(int background);
    void showTabLooks(int chosen);
    Sequence Batchuyencamera();

    ObjectRef ruong;
    ComponentRef<UiImage> mdailog;
};

}  // namespace farm
