/*
 * Assigns cell indices from list order and lays ground tiles by moving its own object along as a
 * cursor.
 */
#include "game/core/CodeInsMap.h"

#include "game/core/LuoiCS.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

void CodeInsMap::Start() {
    // Empty entries are skipped but still use up their index.
    for (size_t i = 0; i < luoi.size(); ++i)
        if (auto* cell = luoi[i] ? luoi[i]->get<LuoiCS>() : nullptr) cell->idluoi = int(i);
}

void CodeInsMap::Chay() {
    if (soongang < 1 || !dat) return;
    GameObject& self = gameObject();
    for (int k = 0; k < soongang; ++k) {
        GameObject& tile = engine().instantiate(dat, self.position());
        if (auto* sprite = tile.getInChildren<SpriteRenderer>()) sprite->order = oderStar;
        const Vec3 p = self.position();
        self.setPosition({p.x - 1.45f, p.y, 0});
        ++x;
        if (x == soongang && y < soodoc) {
            x = 0;
            ++y;
            oderStar -= 20;
            self.setPosition({posStart, self.position().y + 0.73f, 0});
            // Reached on the loop's last pass, so when the nested call returns, this loop ends too
            // and no extra tiles follow.
            Chay();
        }
    }
}

}  // namespace farm
