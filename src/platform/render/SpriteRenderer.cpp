#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <stdexcept>

#include "platform/render/SpriteCatalog.h"

namespace farm {

void SpriteRenderer::setSortingLayer(std::string_view name) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) {
            layer_ = int(i);
            return;
        }
    throw std::invalid_argument("SpriteRenderer: unknown sorting layer '" + std::string(name) +
                                "'; the layers are Default and move");
}

const SpriteInfo* SpriteRenderer::info(const SpriteCatalog& catalog) const {
    if (sprite.empty()) return nullptr;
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
    return {art->size.x / 100 * std::abs(scale.x), art->size.y / 100 * std::abs(scale.y)};
}

}  // namespace farm
