#pragma once
// Where a world renderer draws among the others, back to front: its sorting layer, its order
// within the layer, then how recently bringToFront() reached it. Equal keys draw in the
// creation order of their objects.
#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

namespace farm {

class GameObject;

/// Sorting layers, back to front.
inline constexpr std::array<std::string_view, 2> kSortingLayers = {"Default", "move"};

class SortingKey {
public:
    int order = 0;  // within a layer, larger draws later (on top)

    std::string_view sortingLayer() const { return kSortingLayers[layer_]; }
    int sortingLayerIndex() const { return layer_; }
    /// Throws std::invalid_argument for a name not in kSortingLayers.
    void setSortingLayer(std::string_view name);

    /// Stamped by bringToFront(); 0 until then.
    uint64_t frontStamp() const { return front_; }

    friend std::strong_ordering operator<=>(const SortingKey& a, const SortingKey& b) {
        if (auto c = a.layer_ <=> b.layer_; c != 0) return c;
        if (auto c = a.order <=> b.order; c != 0) return c;
        return a.front_ <=> b.front_;
    }
    friend bool operator==(const SortingKey&, const SortingKey&) = default;

private:
    friend void bringToFront(GameObject& root);
    int layer_ = 0;
    uint64_t front_ = 0;
};

/// Puts every sprite and sorted world text in `root`'s subtree (shown or not) in front of
/// everything else of its layer and order, keeping their order among themselves. A popup
/// that opens over its neighbours' popups calls this each time it opens.
void bringToFront(GameObject& root);

}  // namespace farm
