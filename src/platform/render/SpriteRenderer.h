#pragma once
// Draws one sprite at its object's world position, pivot on the position. Its world size is
// the art's natural size / 100 times the object's world scale; z rotation turns it. It draws
// while the component is enabled and the object shown.
#include <array>
#include <string>
#include <string_view>

#include "platform/render/Ui.h"

namespace farm {

struct SpriteInfo;
class SpriteCatalog;

/// Sorting layers, back to front.
inline constexpr std::array<std::string_view, 2> kSortingLayers = {"Default", "move"};

class SpriteRenderer final : public Listed<SpriteRenderer, &Ui::sprites> {
public:
    explicit SpriteRenderer(std::string sprite = {}) : sprite(std::move(sprite)) {}

    std::string sprite;  // art name ("crops/crop3_2"); empty draws nothing
    Color color;         // multiplied with the art
    int order = 0;       // within a layer, larger draws later (on top)
    bool flipX = false;  // mirrored around the pivot

    std::string_view sortingLayer() const { return kSortingLayers[layer_]; }
    int sortingLayerIndex() const { return layer_; }
    /// Throws std::invalid_argument for a name not in kSortingLayers.
    void setSortingLayer(std::string_view name);

    /// The art of `sprite` in `catalog`, or null (empty or unknown name). Cached per name.
    const SpriteInfo* info(const SpriteCatalog& catalog) const;
    /// World width and height at the object's present scale; (0, 0) without known art. Uses
    /// the Ui system's catalogue.
    Vec2 worldSize() const;

private:
    int layer_ = 0;
    mutable std::string cachedName_;
    mutable const SpriteCatalog* cachedCatalog_ = nullptr;
    mutable const SpriteInfo* cachedInfo_ = nullptr;
};

}  // namespace farm
