/*
 * Keeps a shop card in step with the game by checking again at every Update: the growing time, the
 * picture's size and the look of a locked card. Nothing notifies it of changes, so each step is
 * cheap when nothing has changed: the picture is refitted only for a new sprite, and objects are
 * switched only when their state differs. Missing references are skipped.
 */
#include "game/core/ShopCardLook.h"

#include <algorithm>
#include <string>

#include "game/core/ManagerGame.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

std::string shortDuration(int seconds) {
    if (seconds <= 0) return "0s";
    // Zero parts are left out: 5400 gives 1 hour and 90 % 60 = 30 minutes, so "1h30m", and 7200
    // gives "2h".
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string out;
    if (h) out += std::to_string(h) + "h";
    if (m) out += std::to_string(m) + "m";
    if (s) out += std::to_string(s) + "s";
    return out;
}

void ShopCardLook::OnEnable() { showGrowTime(); }

void ShopCardLook::showGrowTime() {
    UiText* label = growText.get();
    ManagerGame* mg = ManagerGame::Instance();
    if (!label || !mg || growCrop < 0 || size_t(growCrop) >= mg->timepttungcay.size()) return;
    label->text = shortDuration(mg->timepttungcay[size_t(growCrop)]);
}

void ShopCardLook::Update() {
    fitPicture();
    // The seed list stays shown while the shop is closed (scaled to nothing), so a change of
    // the growing times (the tutorial's first seeds) would not reach it through OnEnable.
    showGrowTime();
    if (GameObject* ribbon = levelRibbon.get()) {
        // A card without a button counts as unlocked, so its ribbon is hidden.
        const bool locked = button && !button->interactable;
        if (ribbon->activeSelf() != locked) ribbon->setActive(locked);
        if (GameObject* other = unlockedOnly.get(); other && other->activeSelf() == locked)
            other->setActive(!locked);
    }
}

void ShopCardLook::fitPicture() {
    GameObject* p = picture.get();
    auto* img = p ? p->get<UiImage>() : nullptr;
    auto* rect = p ? p->get<UiRect>() : nullptr;
    if (!img || !rect || img->sprite == fitted_) return;
    // Remembered before the lookup, so a sprite the catalog lacks is tried once and then keeps the
    // full box until the sprite changes.
    fitted_ = img->sprite;
    const SpriteCatalog* catalog = engine().ui().catalogOrNull();
    const SpriteInfo* art = catalog ? catalog->find(img->sprite) : nullptr;
    if (!art || art->size.x <= 0 || art->size.y <= 0) {
        rect->size = box;
        return;
    }
    // The smaller ratio keeps the proportions and fits both sides: 200 by 100 art in a 100 by 100
    // box scales by 0.5 to 100 by 50. Smaller art is enlarged.
    const float scale = std::min(box.x / art->size.x, box.y / art->size.y);
    rect->size = {art->size.x * scale, art->size.y * scale};
}

}  // namespace farm
