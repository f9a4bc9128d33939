#pragma once
// The farm scene's screen controls: the HUD (level, experience bar, coins, mode indicator,
// shovel and back buttons, gift button) and the level-up dialog.
#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace farm {

class GameContent;
class UiImage;
class UiText;

struct FarmHud {
    GameObject* canvas = nullptr;
    GameObject* level = nullptr;      ///< "Level": its name is the level's store key
    UiImage* xpBar = nullptr;         ///< ConTrollerExpLv.thanhLoadLv
    GameObject* coins = nullptr;      ///< carries CoinAddMinus and its text
    GameObject* tragthai = nullptr;   ///< mode indicator
    GameObject* shovel = nullptr;     ///< ManagerGame.toggleShovel
    GameObject* shovelOn = nullptr;   ///< ManagerGame.shovelOn, the ring shown in shovel mode
    GameObject* btback = nullptr;     ///< ManagerGame.btback, hidden until a placing mode
    GameObject* backHand = nullptr;   ///< BtBackHd.bantay
    /// ControlAdvertisement.GiftButton, hidden until a video is ready; its child "box" is the
    /// picture of the gift, turning about its base.
    GameObject* gift = nullptr;
};

struct LevelUpDialog {
    GameObject* objlenlv = nullptr;
    GameObject* Dailog = nullptr;
    GameObject* coqua = nullptr;
    GameObject* dailogkoqua = nullptr;
    UiText* ShowLvQua = nullptr;
    UiText* ShowLvKoQua = nullptr;
    GameObject* ImgShowQua = nullptr;
    GameObject* close = nullptr;  ///< ConTrollerExpLv.BtXClick
    /// The buttons of the level-locked items, [0] unused; each one's first child is its picture.
    std::vector<GameObject*> mokhoa;
};

/// `modeSprite` is the indicator of the default mode.
FarmHud buildFarmHud(Engine& engine, const GameContent& content, const std::string& modeSprite);

/// The dialog, hidden, on a canvas above the HUD; the item buttons in a hidden holder the shop
/// takes them from.
LevelUpDialog buildLevelUpDialog(Engine& engine, const GameContent& content);

}  // namespace farm
