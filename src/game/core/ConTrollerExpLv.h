#pragma once
// Levels and experience: the level (stored under the level label's object name), experience
// within the level ("expnow") and the target that leaves it ("exptarget"). Each level-up adds
// the experience step ("nbSocong", 150 at first) to the target; the step grows by 200 at
// levels 6, 11, 16, … ("nbGiaiDoan"). A level-up opens the level-up dialog, unlocks the
// level-locked items and tells the main house, the warehouse and the advert service.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/FarmRun.h"
#include "game/core/RewardFloaters.h"
#include "platform/scene/Engine.h"

namespace farm {

class UiImage;
class UiText;

class ConTrollerExpLv final : public Component {
public:
    /// Set at creation; null once the scene is gone.
    static ConTrollerExpLv* Instance() { return FarmRun::find<ConTrollerExpLv>(); }

    // ---- scene data ----------------------------------------------------------------------
    ObjectRef Text;  ///< the level label; its object name is the level's store key
    ObjectRef dailogkoqua;  ///< dialog part for a level that unlocks nothing
    ObjectRef coqua;        ///< dialog part presenting the unlocked item
    ObjectRef Dailog;       ///< the dialog, scaled in at a level-up
    ObjectRef objlenlv;     ///< the level-up overlay
    std::vector<std::string> VatPham;  ///< unlocked look by item; [1..] taken from the scene at creation
    std::vector<std::string> VatKhoa;  ///< locked look by item
    ComponentRef<UiText> ShowLvKoQua;  ///< level number in the no-item part
    ComponentRef<UiText> ShowLvQua;    ///< level number in the item part
    ObjectRef ImgShowQua;              ///< picture of the unlocked item (a UiImage)
    ComponentRef<UiImage> thanhLoadLv;  ///< the experience bar (fill amount)
    Template effect;                   ///< created at a level-up
    ObjectRef mayanh;                  ///< the camera; the effect is placed relative to it
    std::vector<ObjectRef> mokhoa;     ///< buttons of the level-locked items; [0] unused

    // ---- run time ------------------------------------------------------------------------
    std::array<int, 3> number{1, 0, 100};  ///< level, experience within it, target
    std::vector<ObjectRef> imgvatpham;     ///< [i] is mokhoa[i]'s picture, its first child

    /// Loads the level values; collects the item pictures.
    void Awake() override;
    /// Logs its object, shows the level, the item buttons and the bar. Every creation step has run.
    void Start() override;
    void OnDestroy() override;

    /// Adds experience; raises the level by at most one per call (a surplus beyond the next
    /// target stays, and the next call raises again). Given where it was earned, a "+N XP"
    /// flies from there to the bar.
    void addExp(int expAdd, std::optional<RewardOrigin> from = std::nullopt);
    /// The level-up dialog's close button.
    void BtXClick();

    int nbGiaiDoanValue() const { return nbGiaiDoan; }
    int nbSocongValue() const { return nbSocong; }

private:
    void levelUp();
    void showItem(size_t i, bool unlocked);
    void showBar();
    void showLevelIn(UiText* text) const;

    int nbGiaiDoan = 6;
    int nbSocong = 150;
    UiText* t0 = nullptr;
    UiImage* anhfix = nullptr;
};

}  // namespace farm
