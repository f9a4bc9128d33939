#pragma once
// The farm scene's rewarded-video gift: the advertisement manager (kept for the whole run),
// the gift controller with its question and congratulation dialogs and notification line,
// and the behaviour of the HUD's gift button.
#include "platform/ads/AdOverlay.h"

namespace farm {

class Engine;
class GameContent;
class GameObject;
enum class Language;

/// What the stand-in's rewarded video says while the player waits for a gift of coins (the
/// farm's gift, or the coins-short offer's).
RewardedCaptions giftVideoCaptions(const GameContent& content, Language lang);

/// `giftButton` is the HUD's hidden gift button with a UiButton and its picture in a child
/// named "box".
void buildGift(Engine& engine, const GameContent& content, GameObject& giftButton);

}  // namespace farm
