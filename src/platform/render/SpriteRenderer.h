#pragma once
// Draws one sprite at its object's world position, pivot on the position. Its world size is
// the art's natural size / 100 times the object's world scale; z rotation turns it. It draws
// while the component is enabled and the object shown, in the place its SortingKey gives.
#include <string>

#include "platform/render/SortingKey.h"
#include "platform/render/Ui.h"

namespace farm {

struct SpriteInfo;
class SpriteCatalog;

class SpriteRenderer final : public Listed<SpriteRenderer, &Ui::sprites>, public SortingKey {
public:
    explicit SpriteRenderer(std::string sprite = {}) : sprite(std::move(sprite)) {}

    std::string sprite;  // art name ("crops/crop3_2"); empty draws nothing
    Color color;         // multiplied with the art
    bool flipX = false;  // mirrored around the pivot

    /// The art of `sprite` in `catalog`, or null (empty or unknown name). Cached per name.
    const SpriteInfo* info(const SpriteCatalog& catalog) const;
    /// World width and height at the object's present scale; (0, 0) without known art. Uses
    /// the Ui system's catalogue.
    Vec2 worldSize() const;

private:
    mutable std::string cachedName_;
    mutable const SpriteCatalog* cachedCatalog_ = nullptr;
    mutable const SpriteInfo* cachedInfo_ = nullptr;
};

}  // namespace farm
