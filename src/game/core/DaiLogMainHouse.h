#pragma once
// The farm's warehouse: the stock of every product in three groups (0 crops, 1 animal
// products, 2 factory goods), and the dialog, opened from the main house, that lists one group
// at a time, shows the chosen product's name, price, experience and count, and sells one unit
// per tap of the sell button for coins and experience.
//
// The count arrays are the only store of goods. Whoever changes a count writes the new value
// at once under the group's key prefix followed by the product index ("nbcay3" for crop 3);
// changeCount() does both. The dialog shows counts as they are when it opens or a product is
// chosen; it never raises a count and never sells below 0.
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "platform/scene/Engine.h"

namespace farm {

class UiButton;
class UiImage;
class UiText;

class DaiLogMainHouse final : public Singleton<DaiLogMainHouse> {
public:
    static constexpr int kCrops = 0;
    static constexpr int kAnimalProducts = 1;
    static constexpr int kFactoryGoods = 2;
    static constexpr int kGroupCount = 3;

    // ---- group 0, crops (index = crop id); keys "nbcay" ----------------------------------
    std::vector<int> ltnbcay;               ///< counts, loaded from the store at creation
    std::vector<int> ltgoldcay, ltexpcay;   ///< coins and experience per unit sold
    std::vector<std::string> btCay, btCay2; ///< pictures: in stock, none left; btCay's length is the number of crops
    std::vector<ObjectRef> ButtonCay;       ///< list buttons; each one's first child is its picture
    std::vector<ObjectRef> vatcay;          ///< filled at creation: the list pictures
    std::vector<std::string> tiengvietcay, tienganhcay, readnametree;  ///< names: vi, en, in use

    // ---- group 1, animal products; keys "nbchuong" -----------------------------------------
    std::vector<int> ltnbchuong, ltgoldchuong, ltexpchuong;
    std::vector<std::string> BtChuong, btChuong2;
    std::vector<ObjectRef> ButtonChuong, vatchuong;
    std::vector<std::string> tiengvietchuong, tienganhchuong, readnamechuong;

    // ---- group 2, factory goods (feeds first); keys "nbnhamay" -----------------------------
    std::vector<int> ltnbnhamay, ltgoldnhamay, ltexpnhamay;
    std::vector<std::string> BtNhaMay, btNhaMay2;
    std::vector<ObjectRef> ButtonNhaMay, vatnhamay;
    std::vector<std::string> tiengvietnhamay, tienganhnhamay, readnamenhamay;

    // ---- the dialog ------------------------------------------------------------------------
    ObjectRef manden;  ///< dark overlay behind the dialog
    ObjectRef dailog;  ///< the panel
    /// Where the panel stands shown and hidden: siblings of dailog with its anchoring, whose
    /// anchored positions the panel takes.
    ObjectRef posshow, poshide;
    ObjectRef anhshow;                             ///< information area: picture (a UiImage)
    ObjectRef txtgold, txtexp, txtnb, Namesp;      ///< price, experience, count, name (UiTexts)
    ObjectRef btSell;                              ///< the sell button (a UiButton)
    std::vector<ObjectRef> Scrollsp;               ///< one product list per group; one shown
    /// Labels, in this order: before the price, before the experience, before the count,
    /// after the price. stringReal has its final length (4) in the scene: the language copy
    /// fills it from tiengviet or tienganh.
    std::vector<std::string> tiengviet, tienganh, stringReal;
    /// Multiplied into a list picture while it shows its none-left look, so an empty product
    /// reads as greyed out even where that look is the in-stock art itself.
    Color noneLeftTint{0.62f, 0.62f, 0.62f, 0.6f};

    /// Creation: takes Instance and offers BtX to the level controller; loads the counts,
    /// chooses the language, collects the list pictures. The whole scene tree is wired.
    void Awake() override;
    void OnDestroy() override;

    /// Opens the dialog on the crops.
    void showdailog();
    /// Closes it. Runs in full also when the dialog is closed (every level-up calls it): the
    /// panel flag is cleared and the camera freed 0.1 s later.
    void BtX();
    /// Shows the next group's list and, in the information area, its first product in stock
    /// (its first product when none is).
    void ClickRotate();
    /// Shows product id of the group on screen in the information area.
    void ShowThongTin(int id);
    /// Sells one unit of the product in the information area; message 1 when none is left.
    void ClickSell();

    // ---- the stock, for the producers ---------------------------------------------------
    /// The count of product `id` of `group`; 0 when there is no such product.
    int count(int group, int id) const;
    /// Adds `delta` (negative to take) to product `id` of `group` and stores the new count.
    /// Refused, with a log line, for an unknown product or when the count would drop below 0;
    /// returns whether it changed.
    bool changeCount(int group, int id, int delta);

    /// The group on screen (for tests and the inspector).
    int groupShown() const { return demxoay; }

private:
    // The arrays of one group, so that every operation is written once for all three.
    struct Group {
        std::vector<int>& counts;
        const std::vector<int>& coins;
        const std::vector<int>& exp;
        const std::vector<std::string>& inStock;
        const std::vector<std::string>& noneLeft;
        const std::vector<ObjectRef>& buttons;
        std::vector<ObjectRef>& pictures;
        const std::vector<std::string>& names;
        const char* keyPrefix;
    };
    std::optional<Group> group(int g);

    void loadCounts(Group g);
    void chooseLanguage();
    void CheckKhoaa();
    void showList(int g);
    void showStock(Group& g, size_t i);
    void showInfo(int id);
    void showSellLook(int count);
    const std::string& label(size_t i) const;
    Sequence batdargman();

    int demxoay = 0;    // group on screen
    int idxuli = 0;     // group of the product in the information area
    int idcanxuli = 0;  // the product in the information area
    bool khoaban = false;  // the last sell attempt found nothing to sell
    ComponentRef<UiImage> manhshow;
    ComponentRef<UiText> mtxtGold, mtxtExp, mtxtNb, mNamesp;
    ComponentRef<UiButton> mBtSell;
};

}  // namespace farm
