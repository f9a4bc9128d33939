#pragma once
// Keeps a shop card looking right while it is shown: its picture fitted into its box at the
// art's own proportions (the level controller swaps a locked item's picture for the padlock
// and back), the "Level N" ribbon shown exactly while the card's button is locked, and a seed
// card's growing time as the farm has it now (the tutorial shortens the first crops).
#include "platform/scene/Engine.h"

namespace farm {

class UiButton;
class UiText;

class ShopCardLook final : public Component {
public:
    ObjectRef picture;   ///< a UiImage fitted into `box`
    Vec2 box{150, 150};  ///< reference px
    ComponentRef<UiButton> button;
    ObjectRef levelRibbon;  ///< shown while `button` is not interactable; may be unset
    ObjectRef unlockedOnly; ///< hidden while the ribbon shows (it takes its place); may be unset
    int growCrop = -1;      ///< seed cards: the crop whose growing time `growText` shows
    ComponentRef<UiText> growText;

    /// The card's list was shown: the growing time is read again.
    void OnEnable() override;
    /// Fits a changed picture, follows the lock and the growing time in force.
    void Update() override;

private:
    void fitPicture();
    void showGrowTime();
    std::string fitted_;
};

/// A duration as the shop shows it: "30s", "5m", "1h", "1m30s".
std::string shortDuration(int seconds);

}  // namespace farm
