/*
 * Finds a sprite's art through a cache of one entry and derives its world size from it.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/SpriteCatalog.h"

namespace farm {

const SpriteInfo* SpriteRenderer::info(const SpriteCatalog& catalog) const {
    if (sprite.empty()) return nullptr;
    // A null result is looked up again at each call, so art added later is found.
    if (!cachedInfo_ || &catalog != cachedCatalog_ || sprite != cachedName_) {
        cachedCatalog_ = &catalog;
        cachedName_ = sprite;
        cachedInfo_ = catalog.find(sprite);
    }
    return cachedInfo_;
}

Vec2 SpriteRenderer::worldSize() const {
    const SpriteCatalog* catalog = engine().ui().catalogOrNull();
    const SpriteInfo* art = catalog ? info(*catalog) : nullptr;
    if (!art) return {};
    Vec3 scale = gameObject().worldScale();
    // A mirrored object still has a positive size: 145 px at scale -2 is 2.9 units.
    return {art->size.x / 100 * std::abs(scale.x), art->size.y / 100 * std::abs(scale.y)};
}

}  // namespace farm
